#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/content_builder.h"

namespace Pack {
namespace {

void AddSecretsCommand(CLI::App& app) {
  const auto file = std::make_shared<Path>();
  CLI::App* command = app.add_subcommand("secrets", "Generates the keys that a secrets file lacks");
  command->add_option("--out", *file, "The secrets file")->required();
  command->callback([file] { Secrets::Generate(*file); });
}

struct BuildOptions : ContentSources {
  Path Output;
};

std::shared_ptr<BuildOptions> AddScriptOptions(CLI::App& command) {
  const auto options = std::make_shared<BuildOptions>();
  command.add_option("--scripts", options->ScriptFolder, "The script folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("--secrets", options->SecretsFile, "The secrets file")->required()->check(CLI::ExistingFile);
  command.add_option("--out", options->Output, "The content folder to write")->required();
  return options;
}

void AddScriptCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("script", "Compiles, signs and encrypts the scripts into a content folder");
  command->callback([options = AddScriptOptions(*command)] {
    PackScripts(options->ScriptFolder, Secrets(options->SecretsFile), options->Output);
  });
}

void AddContentCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("content", "Builds the folder that the client runs on");
  const auto options = AddScriptOptions(*command);
  command->add_option("--from", options->ContentFolder, "The content files")->required()->check(CLI::ExistingDirectory);
  command->add_option("--settings", options->SettingsFile, "The plain settings")->required()->check(CLI::ExistingFile);
  command->callback([options] { BuildContent(*options, options->Output); });
}

}  // namespace
}  // namespace Pack

int main(int argc, char** argv) {
  CLI::App app("Builds what the Obel client ships with and downloads.", "obel-pack");
  app.require_subcommand(1);
  Pack::AddSecretsCommand(app);
  Pack::AddScriptCommand(app);
  Pack::AddContentCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "[error] " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
