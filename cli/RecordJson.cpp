/*
 * Converts between a SimFileRecord and its JSON description. RecordToJson writes every field in
 * grid units, with texts exactly as stored, in an order that RecordFromJson reads back.
 * RecordFromJson parses with long double numbers, starts from the defaults of NewWindowRecord and
 * lets ReadDescription fill in whatever the description gives. Each reader calls Fail at the first
 * problem. Fail throws a Fault that RecordFromJson turns into the returned DescriptionFault.
 * Members records every key that was asked for, so any other key in an object is refused as
 * unknown.
 */
#include "cli/RecordJson.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "cli/JsonWriter.h"
#include "cli/Simulation.h"
#include "core/SimulationState.h"
#include "resources/CliStrings.h"
#include "resources/ResourceStrings.h"
#include "setup/NumberText.h"
#include "setup/PageRecord.h"
#include "setup/ParameterPage.h"
#include "view/ViewSettings.h"

namespace kelvara::cli {
namespace {

// The reader keeps the extended precision of JSON numbers, which the file's extended fields need.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, long double>;

// Counted after conversion to CP-1252, as TextOf does, so a UTF-8 text may be longer in bytes; "é"
// is two UTF-8 bytes but counts once.
constexpr size_t kBodyTextCapacity = 50;   ///< characters of a grid text in the file
constexpr size_t kFieldTextCapacity = 30;  ///< characters of the page's other texts
// Slots 0..n-1 belong to the bodies, slot n to the centre of mass and n+1..kSlots-1 are unused;
// with 3 bodies, 7 slots are unused.
constexpr int kSlots = 11;                 ///< colour and intermediate-position slots
constexpr int kMinBodies = 2;

// Projection names stand for 1..4 (first = 1, so "3D" is 4), while anchor names stand for 0..3.
constexpr std::array<const char*, 4> kProjections = {"xy", "xz", "yz", "3D"};
constexpr std::array<const char*, 4> kAnchors = {"centre", "left", "bottom", "corner"};
// The reference text for centreBody 0; any other reference is written and read as a whole number.
constexpr const char* kCentreOfMass = "centre of mass";

/// The display switches of the file in the order `info` prints them.
struct Switch {
  const char* key;
  // A pointer to member lets this one table drive both the writing in RecordToJson and the reading
  // in ReadDescription.
  bool SimFileRecord::*member;
};
constexpr Switch kSwitches[] = {
    {"time", &SimFileRecord::showTime},
    {"startPositions", &SimFileRecord::showStartPositions},
    {"speeds", &SimFileRecord::showSpeeds},
    {"accelerations", &SimFileRecord::showAccelerations},
    {"distances", &SimFileRecord::showDistances},
    {"energies", &SimFileRecord::showEnergies},
    {"velocityVectors", &SimFileRecord::showVelocityVectors},
    {"accelerationVectors", &SimFileRecord::showAccelerationVectors},
    {"centreOfMass", &SimFileRecord::showCentreOfMass},
    {"coordinateSystem", &SimFileRecord::showCoordinateSystem},
    {"stellarBackground", &SimFileRecord::showStellarBackground},
    {"graphs", &SimFileRecord::showGraphs},
    {"tracks", &SimFileRecord::showTracks},
    {"orbitProjection", &SimFileRecord::showOrbitProjection},
    {"intermediatePositions", &SimFileRecord::showIntermediatePositions},
};

/// "#rrggbb" for a colour 0x00BBGGRR; a value with a high byte stays a whole number.
void WriteColour(JsonWriter& json, uint32_t colour) {
  // A colour with a high byte has no "#rrggbb" form, so it stays a number; ColourOf accepts whole
  // numbers up to UINT32_MAX, so the value reads back unchanged.
  if ((colour >> 24) != 0) {
    json.Integer(colour);
    return;
  }
  // Red is the low byte: 0x000000FF gives "#ff0000", and 0x00FF0000 gives "#0000ff".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, (colour >> 8) & 0xFFu,
                (colour >> 16) & 0xFFu);
  json.String(text);
}

/// A name from a list for 0..size-1, else the whole number itself.
template <size_t N>
void WriteChoice(JsonWriter& json, int32_t value, const std::array<const char*, N>& names,
                 int32_t first) {
  // With first = 1, projection 4 gives index 3 ("3D"), while 0 gives -1 and is written as the
  // number 0, which ChoiceOf reads back as the same value.
  const int32_t index = value - first;
  if (index >= 0 && index < static_cast<int32_t>(N))
    json.String(names[static_cast<size_t>(index)]);
  else
    json.Integer(value);
}

/// The values that JSON has no number for; `info` writes them as texts ("inf", "-inf", "nan").
constexpr long double kSpecialValues[] = {std::numeric_limits<long double>::infinity(),
                                          -std::numeric_limits<long double>::infinity(),
                                          std::numeric_limits<long double>::quiet_NaN()};

/// An extended value of the file: a number with all its digits, or a text when JSON has none.
void WriteExtended(JsonWriter& json, long double value) {
  // JsonWriter::Number would write a non-finite value as null and lose it, so it is written as
  // "inf", "-inf" or "nan", which ExtendedOf matches against kSpecialValues.
  if (std::isfinite(value))
    json.Number(value);
  else
    json.String(ShortestText(value));
}

// A one-line array of texts, used for the x, y, z triples.
void WriteTexts(JsonWriter& json, std::initializer_list<const std::string*> texts) {
  json.BeginArray();
  for (const std::string* text : texts)
    json.String(*text);
  json.EndArray();
}

// The same two keys serve the bodies, the centre of mass and the unused slots, matching ReadSlot.
void WriteSlot(JsonWriter& json, const SimFileRecord& r, int slot) {
  json.Key("colour");
  WriteColour(json, r.bodyColour[slot]);
  json.Key("intermediatePositions");
  json.Bool(r.showIntermediateFor[slot]);
}

// --- Reading ---------------------------------------------------------------------------------

/// Ends the reading at the first fault.
struct Fault {
  // Thrown only by Fail and caught only in RecordFromJson, so the first fault ends the whole
  // reading.
  DescriptionFault fault;
};

// Marked noreturn, so readers such as BinaryChoiceOf and ExtendedOf may end on a Fail without a
// return statement.
[[noreturn]] void Fail(const std::string& field, std::string text) {
  throw Fault{{field, std::move(text)}};
}

// Builds field names such as "body 2.position". TripleOf then appends "[1]", and a top-level key
// has an empty parent, so it stays as it is.
std::string Join(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + '.' + key;
}

/// Walks an object's members: each known key once; any key left over is an unknown field.
class Members {
 public:
  Members(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    // Every nested reader goes through here, so an array or number where an object belongs is
    // refused with that object's path.
    if (!object_.is_object())
      Fail(path_, CliText(CliTextId::ExpectedObject));
  }

  /// The member, or null when it is left out.
  const Json* Find(const char* key) {
    // A key counts as known even when it is absent, so CheckAllTaken judges only keys present but
    // never asked for, whatever the order of the calls.
    taken_.emplace_back(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  std::string Path(const char* key) const { return Join(path_, key); }

  /// Complains about the first member that no Find asked for.
  void CheckAllTaken() const {
    // Uses the description's own member order (ordered_map), so the first unknown key in the text
    // is the one named. This is meaningful only after every Find of that object.
    for (const auto& [key, value] : object_.items()) {
      bool known = false;
      for (const std::string& taken : taken_)
        known = known || taken == key;
      if (!known)
        Fail(Join(path_, key), CliText(CliTextId::UnknownField));
    }
  }

 private:
  const Json& object_;
  std::string path_;
  std::vector<std::string> taken_;
};

std::string TextOf(const Json& value, const std::string& field, size_t capacity) {
  if (!value.is_string())
    Fail(field, CliText(CliTextId::ExpectedText));
  const std::string& text = value.get_ref<const std::string&>();
  // Only the length is judged in CP-1252; the UTF-8 text itself is returned.
  if (Utf8ToCp1252(text).size() > capacity)
    Fail(field, CliText(CliTextId::TextTooLong, {std::to_string(capacity)}));
  return text;
}

bool FlagOf(const Json& value, const std::string& field) {
  if (!value.is_boolean())
    Fail(field, CliText(CliTextId::ExpectedTrueOrFalse));
  return value.get<bool>();
}

long long WholeOf(const Json& value, const std::string& field, long long low, long long high) {
  long long whole = 0;
  // Non-negative integers parse as unsigned, so they are compared with `high` before the cast; a
  // value above INT64_MAX would otherwise wrap. Floats such as 3.0 match neither branch and are
  // refused.
  if (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(high))
    whole = static_cast<long long>(value.get<uint64_t>());
  else if (value.is_number_integer() && !value.is_number_unsigned())
    whole = value.get<int64_t>();
  else
    Fail(field, CliText(CliTextId::ExpectedWholeNumber));
  // Example: with the colour range 0..UINT32_MAX, 4294967295 passes, while 4294967296 fails in the
  // first test and -1 fails here.
  if (whole < low || whole > high)
    Fail(field, CliText(CliTextId::ExpectedWholeNumber));
  return whole;
}

int32_t Int32Of(const Json& value, const std::string& field) {
  return static_cast<int32_t>(WholeOf(value, field, INT32_MIN, INT32_MAX));
}

/// A name of the list (index + first), or the whole number itself.
template <size_t N>
int32_t ChoiceOf(const Json& value, const std::string& field,
                 const std::array<const char*, N>& names, int32_t first) {
  // A text must match a name exactly. The fault lists every name, such as "xy", "xz", "yz", "3D".
  // A number is taken as any int32, so values outside the list are kept as given.
  if (value.is_string()) {
    for (size_t i = 0; i < N; ++i) {
      if (value.get_ref<const std::string&>() == names[i])
        return static_cast<int32_t>(i) + first;
    }
    std::string list;
    for (const char* name : names)
      list += (list.empty() ? "\"" : ", \"") + std::string(name) + '"';
    Fail(field, CliText(CliTextId::ExpectedOneOf, {list}));
  }
  return Int32Of(value, field);
}

bool BinaryChoiceOf(const Json& value, const std::string& field, const char* yes, const char* no) {
  // Any other text, or a value that is not a text, ends in the fault naming both spellings.
  if (value.is_string() && value.get_ref<const std::string&>() == yes)
    return true;
  if (value.is_string() && value.get_ref<const std::string&>() == no)
    return false;
  Fail(field, CliText(CliTextId::ExpectedOneOf,
                      {"\"" + std::string(yes) + "\", \"" + std::string(no) + '"'}));
}

uint32_t ColourOf(const Json& value, const std::string& field) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    unsigned r = 0, g = 0, b = 0;
    int used = 0;
    // The length test and %n, which must reach 7, make sure that nothing follows the three hex
    // pairs.
    if (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &used) == 3 &&
        used == 7)
      return static_cast<uint32_t>(
          RgbColour(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
    Fail(field, CliText(CliTextId::ExpectedColour));
  }
  // Whole numbers cover the colours with a high byte that WriteColour writes as numbers; negative
  // values fail in WholeOf because the low bound is 0.
  if (!value.is_number_integer())
    Fail(field, CliText(CliTextId::ExpectedColour));
  return static_cast<uint32_t>(WholeOf(value, field, 0, UINT32_MAX));
}

/// An extended value: a JSON number as it stands, or a text read by the numeric text rules.
/// A text that is not a number is refused with `invalid`.
long double ExtendedOf(const Json& value, const std::string& field, MessageId invalid) {
  // JSON numbers already arrive as long double through the Json type, so they keep the file's
  // extended precision.
  if (value.is_number())
    return value.get<long double>();
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    if (const std::optional<long double> number = NormaliseAndParse(text, kCliSeparators))
      return *number;
    // These are the exact spellings that WriteExtended produces, so a written file reads back.
    for (const long double special : kSpecialValues) {
      if (text == ShortestText(special))
        return special;
    }
    Fail(field, WithNewlines(ResourceString(invalid)));
  }
  Fail(field, CliText(CliTextId::ExpectedNumberOrText));
}

/// A grid text: a text as it stands, or a number written as the shortest text of its value. With
/// `toKm` (a length given in metres) the value is turned into kilometres; a text that is not a
/// number stays as it is, so that the set-up's checks name it.
std::string GridTextOf(const Json& value, const std::string& field, bool toKm) {
  if (value.is_number()) {
    const long double number = value.get<long double>();
    // With SI units a radius of 6371000 becomes 6371, written "6371".
    return ShortestText(toKm ? number / 1000 : number);
  }
  if (!value.is_string())
    Fail(field, CliText(CliTextId::ExpectedNumberOrText));
  std::string text = TextOf(value, field, kBodyTextCapacity);
  if (!toKm)
    return text;
  // The number is parsed from a normalised copy, so a text that does not parse is returned as the
  // user wrote it.
  std::string number = text;
  NormaliseNumberText(number, kCliSeparators);
  const bool relative = StripRelativePrefix(number);
  const std::optional<long double> metres = ParseNumber(number, kCliSeparators);
  if (!metres)
    return text;
  // A relative value keeps its relative prefix in the "P+" form, with only the number converted.
  text = (relative ? "P+" : "") + ShortestText(*metres / 1000);
  // Checked again because the converted text can be longer than the input: "1" metre becomes
  // "0.001".
  if (text.size() > kBodyTextCapacity)
    Fail(field, CliText(CliTextId::TextTooLong, {std::to_string(kBodyTextCapacity)}));
  return text;
}

/// Three grid texts (x, y, z).
void TripleOf(const Json& value, const std::string& field, bool toKm,
              std::initializer_list<std::string*> targets) {
  // Exactly three elements, taken into the targets in x, y, z order, with fault names such as
  // "body 1.velocity[2]".
  if (!value.is_array() || value.size() != 3)
    Fail(field, CliText(CliTextId::ExpectedList, {"three numbers or texts"}));
  size_t i = 0;
  for (std::string* target : targets) {
    *target = GridTextOf(value[i], field + '[' + std::to_string(i) + ']', toKm);
    ++i;
  }
}

void ReadSlot(Members& m, SimFileRecord& r, int slot) {
  if (const Json* v = m.Find("colour"))
    r.bodyColour[slot] = ColourOf(*v, m.Path("colour"));
  if (const Json* v = m.Find("intermediatePositions"))
    r.showIntermediateFor[slot] = FlagOf(*v, m.Path("intermediatePositions"));
}

// The body count must be between kMinBodies and kMaxBodies, and each element must be an object
// with the path "body 1", "body 2", and so on, counted from one.
void ReadBodies(const Json& bodies, bool si, SimFileRecord& r) {
  if (!bodies.is_array() || bodies.size() < kMinBodies || bodies.size() > kMaxBodies)
    Fail("bodies", CliText(CliTextId::BodyCount));
  r.bodyCount = static_cast<int32_t>(bodies.size());
  for (int i = 0; i < r.bodyCount; ++i) {
    Members m(bodies[static_cast<size_t>(i)], "body " + std::to_string(i + 1));
    const auto body = [&](const char* key) { return m.Path(key); };
    // Emptied first, so a left-out field is an empty text rather than a default of
    // NewWindowRecord.
    r.name[i] = "";
    r.mass[i] = r.radius[i] = r.x[i] = r.y[i] = r.z[i] = r.vx[i] = r.vy[i] = r.vz[i] = "";
    if (const Json* v = m.Find("name"))
      r.name[i] = TextOf(*v, body("name"), kBodyTextCapacity);
    if (const Json* v = m.Find("mass"))
      r.mass[i] = GridTextOf(*v, body("mass"), false);
    // Only lengths (radius and position) follow the SI units; mass and velocity are always taken
    // as given.
    if (const Json* v = m.Find("radius"))
      r.radius[i] = GridTextOf(*v, body("radius"), si);
    if (const Json* v = m.Find("position"))
      TripleOf(*v, body("position"), si, {&r.x[i], &r.y[i], &r.z[i]});
    if (const Json* v = m.Find("velocity"))
      TripleOf(*v, body("velocity"), false, {&r.vx[i], &r.vy[i], &r.vz[i]});
    ReadSlot(m, r, i);
    m.CheckAllTaken();
  }
}

// Keys are looked up by name, so "units" and "check" take effect before the bodies and dt wherever
// they stand in the text; "bodies" is the only required member.
void ReadDescription(const Json& description, SimFileRecord& r, bool& check) {
  Members top(description, "");
  bool si = false;
  if (const Json* v = top.Find("units"))
    si = BinaryChoiceOf(*v, "units", "SI", "grid");
  if (const Json* v = top.Find("check"))
    check = FlagOf(*v, "check");
  const Json* bodies = top.Find("bodies");
  if (bodies == nullptr)
    Fail("bodies", CliText(CliTextId::BodyCount));
  ReadBodies(*bodies, si, r);
  const int n = r.bodyCount;

  // The centre of mass takes the slot just after the last body.
  if (const Json* v = top.Find("centreOfMass")) {
    Members m(*v, "centreOfMass");
    if (const Json* velocity = m.Find("velocity")) {
      TripleOf(*velocity, m.Path("velocity"), false,
               {&r.cmVelText[0], &r.cmVelText[1], &r.cmVelText[2]});
      // GridTextOf allows 50 characters, but these fields hold only kFieldTextCapacity, so the
      // shorter limit is checked here.
      for (size_t k = 0; k < 3; ++k) {
        if (Utf8ToCp1252(r.cmVelText[k]).size() > kFieldTextCapacity)
          Fail(m.Path("velocity"),
               CliText(CliTextId::TextTooLong, {std::to_string(kFieldTextCapacity)}));
      }
    }
    ReadSlot(m, r, n);
    m.CheckAllTaken();
  }
  if (const Json* v = top.Find("unusedSlots")) {
    // Example: 3 bodies leave 11 - 3 - 1 = 7 slots. Fewer may be given, and the rest keep their
    // defaults.
    const size_t room = static_cast<size_t>(kSlots - n - 1);
    if (!v->is_array() || v->size() > room)
      Fail("unusedSlots",
           CliText(CliTextId::ExpectedList, {"up to " + std::to_string(room) + " slots"}));
    for (size_t k = 0; k < v->size(); ++k) {
      Members m((*v)[k], "unusedSlots[" + std::to_string(k) + ']');
      ReadSlot(m, r, n + 1 + static_cast<int>(k));
      m.CheckAllTaken();
    }
  }
  if (const Json* v = top.Find("scale")) {
    Members m(*v, "scale");
    if (const Json* automatic = m.Find("automatic"))
      r.autoScale = FlagOf(*automatic, m.Path("automatic"));
    if (const Json* width = m.Find("windowWidth")) {
      // The window width follows the SI units like the body lengths, then must fit the
      // 30-character field.
      r.scaleText = GridTextOf(*width, m.Path("windowWidth"), si);
      if (Utf8ToCp1252(r.scaleText).size() > kFieldTextCapacity)
        Fail(m.Path("windowWidth"),
             CliText(CliTextId::TextTooLong, {std::to_string(kFieldTextCapacity)}));
    }
    m.CheckAllTaken();
  }
  if (const Json* v = top.Find("projection"))
    r.projectionPlane = ChoiceOf(*v, "projection", kProjections, 1);
  if (const Json* v = top.Find("reference"))
    r.centreBody = ChoiceOf(*v, "reference", std::array<const char*, 1>{kCentreOfMass}, 0);
  if (const Json* v = top.Find("anchor")) {
    Members m(*v, "anchor");
    if (const Json* anchor = m.Find("centreOfMass"))
      r.anchorCentreOfMass = ChoiceOf(*anchor, m.Path("centreOfMass"), kAnchors, 0);
    if (const Json* anchor = m.Find("body"))
      r.anchorBody = ChoiceOf(*anchor, m.Path("body"), kAnchors, 0);
    m.CheckAllTaken();
  }
  if (const Json* v = top.Find("view3D")) {
    Members m(*v, "view3D");
    // A number becomes its shortest text without unit conversion, and a text is kept as written.
    if (const Json* text = m.Find("distance"))
      r.viewDistanceText = text->is_number()
                               ? ShortestText(text->get<long double>())
                               : TextOf(*text, m.Path("distance"), kFieldTextCapacity);
    if (const Json* text = m.Find("angle"))
      r.viewAngleText = text->is_number() ? ShortestText(text->get<long double>())
                                          : TextOf(*text, m.Path("angle"), kFieldTextCapacity);
    m.CheckAllTaken();
  }
  if (const Json* v = top.Find("background"))
    r.blackBackground = BinaryChoiceOf(*v, "background", "black", "white");
  // Inverted: "scaledSize": true means small bodies are not enlarged, and RecordToJson writes the
  // same negation.
  if (const Json* v = top.Find("scaledSize"))
    r.enlargeSmallBodies = !FlagOf(*v, "scaledSize");
  if (const Json* v = top.Find("show")) {
    Members m(*v, "show");
    for (const Switch& s : kSwitches) {
      if (const Json* flag = m.Find(s.key))
        r.*s.member = FlagOf(*flag, m.Path(s.key));
    }
    m.CheckAllTaken();
  }
  if (const Json* v = top.Find("timeUnit"))
    r.timeInSeconds = BinaryChoiceOf(*v, "timeUnit", "seconds", "years and days");

  // G takes any number, as the gravitational-constant dialog does.
  if (const Json* v = top.Find("G"))
    r.gravConst = ExtendedOf(*v, "G", MessageId::InvalidG);
  if (const Json* v = top.Find("dt")) {
    r.timeStep = ExtendedOf(*v, "dt", MessageId::InvalidDt);
    // A file the checks would refuse is copied as it is (a stored dt of 0 among them).
    if (check && !(r.timeStep > 0))
      Fail("dt", WithNewlines(ResourceString(MessageId::DtNotPositive)));
  }
  if (const Json* v = top.Find("dtFactor"))
    r.dtFactor = ExtendedOf(*v, "dtFactor", MessageId::InvalidNumber);
  if (const Json* v = top.Find("variableDt"))
    r.variableTimeStep = FlagOf(*v, "variableDt");
  if (const Json* v = top.Find("intermediateInterval"))
    r.intermediateInterval = ExtendedOf(*v, "intermediateInterval", MessageId::InvalidNumber);
  if (const Json* v = top.Find("connectingLines"))
    r.connectingLines = FlagOf(*v, "connectingLines");
  if (const Json* v = top.Find("hints"))
    r.showHints = FlagOf(*v, "hints");
  if (const Json* v = top.Find("windowSize")) {
    // Both sizes are whole int32 numbers; no further bound is applied here.
    if (!v->is_array() || v->size() != 2)
      Fail("windowSize", CliText(CliTextId::ExpectedList, {"two whole numbers"}));
    r.windowWidth = Int32Of((*v)[0], "windowSize[0]");
    r.windowHeight = Int32Of((*v)[1], "windowSize[1]");
  }
  // Comes last, after every top-level Find, so only keys that no reader asked for are reported.
  top.CheckAllTaken();
}

/// The parse error's own text without the library's "[json.exception...] " tag.
std::string ParseErrorText(const std::exception& e) {
  std::string text = e.what();
  const size_t tagEnd = text.find("] ");
  if (!text.empty() && text[0] == '[' && tagEnd != std::string::npos)
    text.erase(0, tagEnd + 2);
  return text;
}

}  // namespace

// The defaults come from freshly built window objects, so any field that a description leaves out
// matches a new window.
SimFileRecord NewWindowRecord() {
  const ParameterPage page;
  const ViewSettings view;
  const SimulationState state;
  const WindowFileFields fields;
  return RecordFromWindow(page, view, state, fields, 0, 0);
}

// Always writes "units": "grid", since the record's texts are already in grid units, and every key
// that ReadDescription accepts, so the output reads back through RecordFromJson.
std::string RecordToJson(const SimFileRecord& r, bool passesChecks) {
  const int n = r.bodyCount;
  JsonWriter json;
  json.BeginObject();
  json.Key("units");
  json.String("grid");
  json.Key("check");
  json.Bool(passesChecks);
  json.Key("bodies");
  json.BeginArray(true);
  for (int i = 0; i < n; ++i) {
    json.BeginObject();
    json.Key("name");
    json.String(r.name[i]);
    json.Key("mass");
    json.String(r.mass[i]);
    json.Key("radius");
    json.String(r.radius[i]);
    json.Key("position");
    WriteTexts(json, {&r.x[i], &r.y[i], &r.z[i]});
    json.Key("velocity");
    WriteTexts(json, {&r.vx[i], &r.vy[i], &r.vz[i]});
    WriteSlot(json, r, i);
    json.EndObject();
  }
  json.EndArray();
  json.Key("centreOfMass");
  json.BeginObject();
  json.Key("velocity");
  WriteTexts(json, {&r.cmVelText[0], &r.cmVelText[1], &r.cmVelText[2]});
  WriteSlot(json, r, n);
  json.EndObject();
  json.Key("unusedSlots");
  json.BeginArray(true);
  // Exactly kSlots - n - 1 entries, which is the largest count ReadDescription accepts.
  for (int slot = n + 1; slot < kSlots; ++slot) {
    json.BeginObject();
    WriteSlot(json, r, slot);
    json.EndObject();
  }
  json.EndArray();
  json.Key("scale");
  json.BeginObject();
  json.Key("automatic");
  json.Bool(r.autoScale);
  json.Key("windowWidth");
  json.String(r.scaleText);
  json.EndObject();
  json.Key("projection");
  WriteChoice(json, r.projectionPlane, kProjections, 1);
  json.Key("reference");
  // Mirrors the reading: 0 becomes "centre of mass", and every other value stays a number.
  if (r.centreBody == 0)
    json.String(kCentreOfMass);
  else
    json.Integer(r.centreBody);
  json.Key("anchor");
  json.BeginObject();
  json.Key("centreOfMass");
  WriteChoice(json, r.anchorCentreOfMass, kAnchors, 0);
  json.Key("body");
  WriteChoice(json, r.anchorBody, kAnchors, 0);
  json.EndObject();
  json.Key("view3D");
  json.BeginObject();
  json.Key("distance");
  json.String(r.viewDistanceText);
  json.Key("angle");
  json.String(r.viewAngleText);
  json.EndObject();
  json.Key("background");
  json.String(r.blackBackground ? "black" : "white");
  json.Key("scaledSize");
  // The negation matches the reading of "scaledSize".
  json.Bool(!r.enlargeSmallBodies);
  json.Key("show");
  json.BeginObject();
  for (const Switch& s : kSwitches) {
    json.Key(s.key);
    json.Bool(r.*s.member);
  }
  json.EndObject();
  json.Key("timeUnit");
  json.String(r.timeInSeconds ? "seconds" : "years and days");
  json.Key("G");
  WriteExtended(json, r.gravConst);
  json.Key("dt");
  WriteExtended(json, r.timeStep);
  json.Key("dtFactor");
  WriteExtended(json, r.dtFactor);
  json.Key("variableDt");
  json.Bool(r.variableTimeStep);
  json.Key("intermediateInterval");
  WriteExtended(json, r.intermediateInterval);
  json.Key("connectingLines");
  json.Bool(r.connectingLines);
  json.Key("hints");
  json.Bool(r.showHints);
  json.Key("windowSize");
  json.BeginArray();
  json.Integer(r.windowWidth);
  json.Integer(r.windowHeight);
  json.EndArray();
  json.EndObject();
  return json.Text();
}

// `record` is replaced only on success, while `check` is written even when a fault is returned. A
// syntax fault has an empty field name.
std::optional<DescriptionFault> RecordFromJson(std::string_view text, SimFileRecord& record,
                                               bool& check) {
  Json description;
  try {
    description = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    return DescriptionFault{"", ParseErrorText(e)};
  }
  // Read into a copy, so a fault part way through leaves the caller's record untouched.
  SimFileRecord r = NewWindowRecord();
  // Checks are on unless the description sets "check" to false.
  check = true;
  try {
    ReadDescription(description, r, check);
  } catch (const Fault& f) {
    return f.fault;
  }
  record = r;
  return std::nullopt;
}

}  // namespace kelvara::cli
