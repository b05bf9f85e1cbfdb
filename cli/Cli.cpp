/*
 * Parses kelvara-cli's arguments with CLI11 and hands the chosen command to its handler. A
 * CommandLine registers the commands check, info, create, run and, when built with rendering,
 * render, binding each option to a string or an options record. RunCli then deals with an empty or
 * unknown first word, parses, and turns help, version and parse errors into output and an exit
 * code. Only then does it call the handler of the command that was parsed, with the values CLI11
 * filled in. Every refusal of the arguments ends with exit code 64 (kExitUsage).
 */
#include "cli/Cli.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <sstream>

#include "cli/Commands.h"
#include "cli/Simulation.h"
#include "resources/BuildConfig.h"
#include "resources/CliStrings.h"

namespace kelvara::cli {
namespace {

std::string Text(CliTextId id) {
  return std::string(CliString(id));
}

/// The command line's commands and options, bound to the option records they fill.
struct CommandLine {
  // Members are initialised in declaration order, so app exists before the constructor body adds
  // commands to it; the command pointers stay null until then and point at commands that app owns.
  CLI::App app{Text(CliTextId::Description), "kelvara-cli"};
  std::string checkFile, infoFile, createBodies, createOut;
  RunOptions run;
  RenderOptions render;
  CLI::App* check = nullptr;
  CLI::App* info = nullptr;
  CLI::App* create = nullptr;
  CLI::App* runCommand = nullptr;
  CLI::App* renderCommand = nullptr;

  CommandLine() {
    app.set_help_flag("-h,--help", Text(CliTextId::HelpOption));
    app.set_version_flag("--version", std::string("kelvara-cli ") + kProgramVersion,
                         Text(CliTextId::VersionOption));
    // A positive count requires exactly that many commands, so naming none or two makes parse
    // throw a ParseError, which RunCli reports as a usage error.
    app.require_subcommand(1);

    check = app.add_subcommand("check", Text(CliTextId::CheckHelp));
    check->add_option("FILE", checkFile, Text(CliTextId::FileOption))->required();

    info = app.add_subcommand("info", Text(CliTextId::InfoHelp));
    info->add_option("FILE", infoFile, Text(CliTextId::FileOption))->required();

    create = app.add_subcommand("create", Text(CliTextId::CreateHelp));
    create->add_option("BODIES", createBodies, Text(CliTextId::DescriptionOption))->required();
    create->add_option("--out", createOut, Text(CliTextId::CreateOutOption))
        ->type_name("FILE.sim")
        ->required();

    AddRun();
#if KELVARA_HAVE_RENDER
    AddRender();
#endif
  }

  void AddRun() {
    // run's values are kept as text in RunOptions and CommandRun turns them into numbers itself,
    // so CLI11 here only checks which options may go together.
    CLI::App* r = runCommand = app.add_subcommand("run", Text(CliTextId::RunHelp));
    r->add_option("FILE", run.file, Text(CliTextId::FileOption))->required();
    CLI::Option* steps =
        r->add_option("--steps", run.steps, Text(CliTextId::StepsOption))->type_name("N");
    CLI::Option* time =
        r->add_option("--time", run.time, Text(CliTextId::TimeOption))->type_name("SECONDS");
    // --steps and --time each set where the run ends, so they may not both be given; --exact only
    // refines --time and needs it.
    steps->excludes(time);
    r->add_flag("--exact", run.exact, Text(CliTextId::ExactOption))->needs(time);
    r->add_option("--every", run.every, Text(CliTextId::EveryOption))->type_name("N");
    CLI::Option* at =
        r->add_option("--at", run.at, Text(CliTextId::AtOption))->type_name("T1,T2,...");
    r->add_option("--times", run.times, Text(CliTextId::TimesOption))
        ->type_name("FILE")
        ->excludes(at);
    r->add_option("--csv", run.csv, Text(CliTextId::CsvOption))->type_name("FILE.csv");
    r->add_option("--json", run.json, Text(CliTextId::JsonOption))->type_name("FILE.json");
    r->add_option("--save", run.save, Text(CliTextId::SaveOption))->type_name("FILE.sim");
    r->add_option("--dt", run.dt, Text(CliTextId::DtOption))->type_name("auto|SECONDS");
    r->add_option("--G", run.gravConst, Text(CliTextId::GOption))->type_name("VALUE");
    r->footer(Text(CliTextId::RunFooter));
  }

  void AddRender() {
    CLI::App* r = renderCommand = app.add_subcommand("render", Text(CliTextId::RenderHelp));
    r->add_option("FILE", render.file, Text(CliTextId::FileOption))->required();
    r->add_option("--steps", render.steps, Text(CliTextId::RenderStepsOption))
        ->type_name("N")
        ->required();
    r->add_option("--out", render.out, Text(CliTextId::RenderOutOption))
        ->type_name("PAGE.png")
        ->required();
    r->add_option("--json", render.json, Text(CliTextId::JsonOption))->type_name("FILE.json");
    // Sizes and seed are range-checked by CLI11 itself, so a width of 0 or 20001 is already a
    // parse error with exit code 64.
    r->add_option("--width", render.width, Text(CliTextId::WidthOption))
        ->type_name("W")
        ->check(CLI::Range(1, 20000));
    r->add_option("--height", render.height, Text(CliTextId::HeightOption))
        ->type_name("H")
        ->check(CLI::Range(1, 20000));
    r->add_option("--pictures", render.pictures, Text(CliTextId::PicturesOption))->type_name("DIR");
    r->add_option("--seed", render.starSeed, Text(CliTextId::SeedOption))
        ->type_name("S")
        ->check(CLI::Range(uint32_t{1}, uint32_t{4294967295u}));
  }
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::istringstream nothing;
  const Streams io{nothing, out, err};
  return RunCli(args, io);
}

int RunCli(const std::vector<std::string>& args, const Streams& io) {
  CommandLine line;
  CLI::App& app = line.app;
  if (args.empty()) {
    io.err << app.help();
    return kExitUsage;
  }
  // A first word that is no option and names no registered command is reported in the program's
  // own wording rather than CLI11's. The filtered get_subcommands looks at all registered
  // commands, not only parsed ones. An empty first word, or one starting with '-', is left to the
  // parser.
  if (!args[0].empty() && args[0][0] != '-' &&
      app.get_subcommands([&args](CLI::App* command) { return command->check_name(args[0]); })
          .empty()) {
    Command{io, ""}.Complain(CliText(CliTextId::UnknownCommand, {args[0]}));
    io.err << CliString(CliTextId::MoreHelp) << '\n';
    return kExitUsage;
  }
  // CLI11 signals help and version by exceptions derived from ParseError, so those two handlers
  // must come before the general one.
  try {
    // The parser takes the arguments from the back.
    app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
  } catch (const CLI::CallForHelp&) {
    io.out << app.help();
    return FinishOutput(Command{io, "--help"});
  } catch (const CLI::CallForVersion& e) {
    io.out << e.what() << '\n';
    return FinishOutput(Command{io, "--version"});
  } catch (const CLI::ParseError& e) {
    // The command reached before the fault gives the complaint its prefix; when none was reached,
    // the prefix is empty.
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const std::string name = chosen.empty() ? std::string() : chosen.front()->get_name();
    const Command c{io, name.c_str()};
    c.Complain(e.what());
    io.err << CliString(CliTextId::MoreHelp) << '\n';
    return kExitUsage;
  }

  // A CLI::App converts to true only when it was parsed, and at most one command can be, so the
  // order of these tests does not change which handler runs.
  if (*line.check)
    return CommandCheck(Command{io, "check"}, line.checkFile);
  if (*line.info)
    return CommandInfo(Command{io, "info"}, line.infoFile);
  if (*line.create)
    return CommandCreate(Command{io, "create"}, line.createBodies, line.createOut);
  if (*line.runCommand)
    return CommandRun(Command{io, "run"}, line.run);
#if KELVARA_HAVE_RENDER
  if (line.renderCommand != nullptr && *line.renderCommand)
    return CommandRender(Command{io, "render"}, line.render);
#endif
  io.err << app.help();
  return kExitUsage;
}

}  // namespace kelvara::cli
