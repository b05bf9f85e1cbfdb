#pragma once
// The texts of kelvara-cli: its help, its error messages and its progress line. Texts with
// parts that vary hold %1, %2, ... where CliText puts its arguments. The messages that the
// program's windows show too (the checks, the stop reports, the file errors) stay in
// ResourceStrings; these are the command line's own.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvara {

enum class CliTextId {
  // Help.
  Description,
  CheckHelp,
  InfoHelp,
  RunHelp,
  RenderHelp,
  CreateHelp,
  RunFooter,
  FileOption,
  DescriptionOption,
  StepsOption,
  TimeOption,
  ExactOption,
  EveryOption,
  AtOption,
  TimesOption,
  CsvOption,
  JsonOption,
  SaveOption,
  DtOption,
  GOption,
  RenderStepsOption,
  RenderOutOption,
  WidthOption,
  HeightOption,
  PicturesOption,
  SeedOption,
  CreateOutOption,
  VersionOption,
  HelpOption,
  // Errors about the arguments.
  MoreHelp,
  UnknownCommand,
  NeedsWholeNumber,
  NeedsSeconds,
  NeedsNumberInRange,
  NeedsEnd,
  TimesNotATime,
  CannotReachTime,
  TwoOnStandardOutput,
  OutputIsInput,
  // Errors about files.
  FileMessage,
  FieldMessage,
  CellMessage,
  Warning,
  CannotWrite,
  CannotWriteStandardOutput,
  CannotRead,
  StandardInput,
  ReadFailed,
  // The description of `create`.
  UnknownField,
  ExpectedText,
  ExpectedNumberOrText,
  ExpectedWholeNumber,
  ExpectedTrueOrFalse,
  ExpectedObject,
  ExpectedList,
  ExpectedOneOf,
  ExpectedColour,
  BodyCount,
  TextTooLong,
  // Progress on a terminal.
  Progress,
  Count_
};

/// The untranslated text of one entry, as the table holds it.
std::string_view CliString(CliTextId id);

/// The text with %1, %2, ... replaced by the arguments in turn (each placeholder once; the
/// arguments are not searched for placeholders again).
std::string CliText(CliTextId id, std::initializer_list<std::string_view> arguments = {});

}  // namespace kelvara
