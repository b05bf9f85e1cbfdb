/*
 * Sets how a simulation window shows intermediate positions: the interval between them, whether
 * connecting lines join them, and which bodies and the centre of mass show them. Each showing sets
 * the texts and reads the page: the smallest allowed interval comes from the time step, and a
 * checkable list gets one row per body plus a last row for the centre of mass. Each row carries
 * the body's colour and picture as item data, which IntermediateItemDelegate paints on a black
 * background. The list and the dialog are sized to the number of rows. Every close goes through
 * done, which validates the interval before anything is written back to the window.
 */
#include "dialogs/InterMedPos.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <string>

#include "app/SimData.h"
#include "core/GridNumber.h"
#include "resources/CommonStrings.h"
#include "resources/ParameterPageStrings.h"
#include "setup/NumberText.h"
#include "view/Projection.h"
#include "view/QtColour.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

namespace {

// Row height; both sizeHint and IntermediateSizesFor use it, so the list fits its rows exactly.
constexpr int kItemHeight = 30;
constexpr int kListLeft = 50;
constexpr int kListTop = 103;
constexpr int kListWidth = 129;
constexpr int kOkLeft = 82;
constexpr int kOkWidth = 65;
constexpr int kOkHeight = 27;
constexpr int kClientWidth = 229;
constexpr int kHelpContext = 300;
/// The list's background; a body drawn in it would be invisible.
constexpr Colour kListBackground = RgbColour(0, 0, 0);
constexpr Colour kGray = RgbColour(128, 128, 128);

}  // namespace

double SmallestIntermediateInterval(double timeStep) {
  // The floor is 4000 time steps passed through RoundToOneDigit; a time step of 0.5 s passes 2000.
  return RoundToOneDigit(timeStep * 4000);
}

QString IntervalText(double seconds, char decimal) {
  return QString::fromStdString(FormatFixedOrScientific(seconds, 6, 0, decimal));
}

std::optional<DialogText> IntervalRefusal(std::optional<long double> interval,
                                          long double smallest) {
  // A text that is not a number is refused before the size is checked. With a smallest of 2000,
  // 1999 is too small, while 2000 itself is accepted.
  if (!interval)
    return DialogText::ImPosInvalidNumber;
  if (*interval < smallest)
    return DialogText::ImPosTooSmall;
  return std::nullopt;
}

IntermediateSizes IntermediateSizesFor(int bodyCount) {
  // Each row takes 30 + 2 px, with n bodies plus the centre of mass. For n = 3 the list is 128 px
  // high, OK sits at 103 + 128 + 15 = 246, and the dialog is 103 + 128 + 27 + 30 = 288 px high,
  // leaving 15 px under the button.
  const int listHeight = (kItemHeight + 2) * (bodyCount + 1);
  return {listHeight, kListTop + listHeight + 15, kListTop + listHeight + kOkHeight + 30};
}

QPoint ItemTextOrigin(const QRect& item) {
  return item.topLeft() + QPoint(5, 5);
}

QRect ItemPictureArea(const QRect& item) {
  // QRect::right() is left + width − 1, so these are computed one past the edges. For item
  // (0,0,129,30) the picture spans (99,2)–(126,27), 28 × 26 px at the row's right end.
  const int right = item.left() + item.width();   // exclusive
  const int bottom = item.top() + item.height();  // exclusive
  return QRect(QPoint(right - item.height(), item.top() + 2), QPoint(right - 3, bottom - 3));
}

Colour ItemTextColour(Colour body, Colour background) {
  // A body drawn in the background's colour would vanish against the list, so its name is drawn
  // grey instead.
  return body == background ? kGray : body;
}

void IntermediateItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  // initStyleOption fills the copy with the item's check state, font and text, which the painting
  // below reads.
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  QStyle* style = widget != nullptr ? widget->style() : nullptr;
  painter->save();
  painter->fillRect(opt.rect, ToQColor(kListBackground));

  // The check box as the style draws it, where the delegate's click handling expects it.
  QRect box;
  // Without a widget there is no style: no check box is drawn, box stays an invalid QRect, and the
  // text starts at the row's left edge.
  if (style != nullptr) {
    box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
    QStyleOptionViewItem check = opt;
    check.rect = box;
    // The check box never shows focus itself; the dotted frame drawn at the end marks the focused
    // row.
    check.state &= ~QStyle::State_HasFocus;
    check.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
  }
  QRect item = opt.rect;
  // The text and picture start 3 px right of the check box.
  item.setLeft(box.isValid() ? box.right() + 3 : opt.rect.left());

  const QColor body = index.data(kColourRole).value<QColor>();
  painter->setPen(ToQColor(ItemTextColour(FromQColor(body), kListBackground)));
  painter->setFont(opt.font);
  const QPoint origin = ItemTextOrigin(item);
  painter->drawText(QRect(origin, item.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                    index.data(Qt::DisplayRole).toString());
  const QImage picture = index.data(kPictureRole).value<QImage>();
  // The centre-of-mass row has no picture, so its null image is skipped.
  if (!picture.isNull())
    painter->drawImage(ItemPictureArea(item), picture);
  // The item the keys act on.
  if (opt.state.testFlag(QStyle::State_HasFocus)) {
    painter->setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QSize IntermediateItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  // Only the height is fixed, matching the rows that IntermediateSizesFor counts on.
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight);
}

TIMPosForm::TIMPosForm(TSimDataForm& window, QWidget* parent)
    : TPointerDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint),
      window_(&window),
      intervalLabel_(new QLabel(this)),
      edit_(new QLineEdit(this)),
      lines_(new QCheckBox(this)),
      listLabel_(new QLabel(this)),
      list_(new QListWidget(this)),
      ok_(new QPushButton(this)) {
  setObjectName(QStringLiteral("IMPosForm"));
  setModal(true);
  setProperty("helpContext", kHelpContext);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  setFont(font);
  intervalLabel_->setObjectName(QStringLiteral("StaticText1"));
  edit_->setObjectName(QStringLiteral("Edit1"));
  lines_->setObjectName(QStringLiteral("CheckBox1"));
  listLabel_->setObjectName(QStringLiteral("StaticText2"));
  list_->setObjectName(QStringLiteral("CheckListBox1"));
  ok_->setObjectName(QStringLiteral("OKBtn"));

  intervalLabel_->move(27, 19);
  edit_->setGeometry(112, 16, 90, 23);
  lines_->move(27, 53);
  // Puts the caption to the left of the box.
  lines_->setLayoutDirection(Qt::RightToLeft);  // the caption left of the box
  listLabel_->move(27, 81);
  intervalLabel_->setBuddy(edit_);
  listLabel_->setBuddy(list_);

  QFont listFont(QStringLiteral("Arial"));
  listFont.setPixelSize(13);
  list_->setFont(listFont);
  QPalette colours = list_->palette();
  colours.setColor(QPalette::Base, ToQColor(kListBackground));
  colours.setColor(QPalette::Text, Qt::white);
  list_->setPalette(colours);
  list_->setItemDelegate(new IntermediateItemDelegate(list_));
  // All rows are 30 px high, so the list can use one size for every row.
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);

  setTabOrder(edit_, lines_);
  setTabOrder(lines_, list_);
  setTabOrder(list_, ok_);
  SetDefaultButton(ok_);
  // accept ends in done, where the interval is checked before the dialog closes.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void TIMPosForm::showEvent(QShowEvent* event) {
  FormShow();
  TPointerDialog::showEvent(event);
}

void TIMPosForm::FormShow() {
  setWindowTitle(DialogWindowText(DialogText::ImPosCaption));
  intervalLabel_->setText(DialogWindowText(DialogText::ImPosIntervalLabel));
  lines_->setText(DialogWindowText(DialogText::ImPosLines));
  lines_->setToolTip(DialogWindowText(DialogText::ImPosLinesHint));
  listLabel_->setText(DialogWindowText(DialogText::ImPosListLabel));
  list_->setToolTip(DialogWindowText(DialogText::ImPosListHint));
  ok_->setText(strings::OkCaption());
  // Screen readers name each control after its caption or its label.
  edit_->setAccessibleName(intervalLabel_->text().trimmed());
  lines_->setAccessibleName(lines_->text().trimmed());
  list_->setAccessibleName(listLabel_->text().trimmed());
  ok_->setAccessibleName(ok_->text());
  intervalLabel_->adjustSize();
  lines_->adjustSize();
  listLabel_->adjustSize();
  // Without a window only the texts are refreshed; the list, the interval and the sizes are left
  // as they were.
  if (window_ == nullptr)
    return;

  const SimulationPage& page = window_->Page();
  const int n = window_->State().bodyCount;
  lines_->setChecked(page.connectingLines);
  const char decimal = ProcessSeparators().decimal;
  // Recomputed on each showing; FormCloseQuery checks the typed interval against it.
  smallest_ = SmallestIntermediateInterval(window_->State().timeStep);
  edit_->setText(IntervalText(page.intermediateInterval, decimal));
  edit_->setToolTip(
      DialogWindowText(DialogText::ImPosIntervalHint).arg(IntervalText(smallest_, decimal)));

  list_->clear();
  // Slots 1..n are the bodies and slot n + 1 is the centre of mass, so row r is slot r + 1. Slot 0
  // of showIntermediateFor and bodyColour is not used here.
  for (int slot = 1; slot <= n + 1; ++slot) {
    const bool centre = slot == n + 1;
    auto* item = new QListWidgetItem(
        centre ? ParamString(ParamText::CentreOfMass)
               : QString::fromStdString(window_->orbitNames[static_cast<size_t>(slot)]),
        list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(page.showIntermediateFor[static_cast<size_t>(slot)] ? Qt::Checked
                                                                            : Qt::Unchecked);
    item->setData(IntermediateItemDelegate::kColourRole,
                  ToQColor(window_->DisplaySettings().bodyColour[static_cast<size_t>(slot)]));
    if (!centre)
      item->setData(IntermediateItemDelegate::kPictureRole, page.bodyPicture(slot));
  }
  list_->setCurrentRow(0);

  const IntermediateSizes sizes = IntermediateSizesFor(n);
  list_->setGeometry(kListLeft, kListTop, kListWidth, sizes.listHeight);
  ok_->setGeometry(kOkLeft, sizes.okTop, kOkWidth, kOkHeight);
  setFixedSize(kClientWidth, sizes.clientHeight);
  edit_->setFocus(Qt::OtherFocusReason);
}

bool TIMPosForm::FormCloseQuery() {
  std::string text = edit_->text().toStdString();
  const std::optional<long double> interval = NormaliseAndParse(text);
  edit_->setText(QString::fromStdString(text));
  if (const std::optional<DialogText> refusal = IntervalRefusal(interval, smallest_)) {
    ShowMessageBox(DialogWindowText(*refusal), MsgKind::Error);
    edit_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Kept for FormClose, which runs only after this returns true.
  accepted_ = *interval;
  return true;
}

void TIMPosForm::FormClose() {
  if (window_ == nullptr)
    return;
  // Starts from the page's flags, so slots the list does not cover keep their values.
  std::array<bool, kBodySlots> shownFor = window_->Page().showIntermediateFor;
  for (int row = 0; row < list_->count(); ++row)
    shownFor[static_cast<size_t>(row + 1)] = list_->item(row)->checkState() == Qt::Checked;
  window_->SetIntermediatePositions(static_cast<double>(accepted_), shownFor, lines_->isChecked());
}

void TIMPosForm::done(int result) {
  // QDialog's accept and reject both end in done, so OK, Escape and the close box all validate the
  // interval. A refused text keeps the dialog open, and any other close applies the choices.
  if (!FormCloseQuery())
    return;
  FormClose();
  TPointerDialog::done(result);
}

}  // namespace kelvara
