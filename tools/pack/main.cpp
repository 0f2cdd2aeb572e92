/*
 * Turns the command line into calls of the pack library. Each Add function registers one
 * subcommand, binds its options to shared storage and sets a callback; main registers them all and
 * then parses. The callbacks run inside that parse, after the options are filled in, so errors of
 * usage and errors of the work itself both surface in main.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/content_builder.h"
#include "pack/update_site.h"

namespace Pack {
namespace {

void AddSecretsCommand(CLI::App& app) {
  // The parser writes to this path long after the function has returned, so it lives on the heap
  // and the callback shares its ownership. The other commands keep their options in the same way.
  const auto file = std::make_shared<Path>();
  CLI::App* command = app.add_subcommand("secrets", "Generates the keys that a secrets file lacks");
  command->add_option("--out", *file, "The secrets file")->required();
  command->callback([file] { Secrets::Generate(*file); });
}

// Deriving from ContentSources lets the options write straight into the object that BuildContent
// takes.
struct BuildOptions : ContentSources {
  Path Output;
};

// Registers the three options that the script and content commands share. The script command
// leaves the other fields of the result empty.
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
  // The capture is evaluated while the callback is being set, so the options are registered now
  // and not when the callback runs.
  command->callback([options = AddScriptOptions(*command)] {
    PackScripts(options->ScriptFolder, Secrets(options->SecretsFile), options->Output);
  });
}

void AddContentCommand(CLI::App& app) {
  CLI::App* command = app.add_subcommand("content", "Builds the folder that the client runs on");
  const auto options = AddScriptOptions(*command);
  command->add_option("--from", options->ContentFolder, "The content files")->required()->check(CLI::ExistingDirectory);
  command->add_option("--settings", options->SettingsFile, "The plain settings")->required()->check(CLI::ExistingFile);
  // Not required: when it is left out the path stays empty, and BuildContent then skips the first
  // resource pack.
  command->add_option("--first-resources", options->FirstResourcesFolder, "The resources that the first start unpacks")
      ->check(CLI::ExistingDirectory);
  // The target is a map, so an entry takes two words, the name and then the text.
  command->add_option("--set", options->TextSettings, "The name and the text of a further setting");
  command->callback([options] { BuildContent(*options, options->Output); });
}

void AddPackCommand(CLI::App& app) {
  struct PackOptions {
    Path Folder;
    std::string Version;
    Path SecretsFile;
    Path Output;
  };
  const auto options = std::make_shared<PackOptions>();
  CLI::App* command = app.add_subcommand("pack", "Zips and signs a folder of resources into a resource pack");
  command->add_option("--from", options->Folder, "The resources")->required()->check(CLI::ExistingDirectory);
  command->add_option("--version", options->Version, "Its version, such as 1.0.0.2")->required();
  command->add_option("--secrets", options->SecretsFile, "The secrets file")->required()->check(CLI::ExistingFile);
  command->add_option("--out", options->Output, "The pack to write")->required();
  command->callback([options] {
    // The secrets are read when the command runs, since their path is not known at registration.
    WriteResourcePack(options->Folder, options->Version, Secrets(options->SecretsFile), options->Output);
  });
}

void AddSiteCommand(CLI::App& app) {
  const auto release = std::make_shared<Release>();
  const auto site = std::make_shared<Path>();
  const auto secretsFile = std::make_shared<Path>();
  CLI::App* command = app.add_subcommand("site", "Publishes a resource pack or a program package on an update site");
  // Both options of the group write to the same File field, so exactly one of them must be given.
  CLI::App* file = command->add_option_group("File")->require_option(1);
  file->add_option("--resources", release->File, "The resource pack")->check(CLI::ExistingFile);
  // The app owns the option, so the pointer still holds in the callback, where its truth value
  // tells whether --program was given.
  const auto* program = file->add_option("--program", release->File, "The program package")->check(CLI::ExistingFile);
  command->add_option("--version", release->Version,
                      "Its version, such as 1.0.0.2; for a resource pack, by default the version signed into it");
  command
      ->add_option("--secrets", *secretsFile,
                   "The secrets file, to check the resource pack's signature or to sign the program package")
      ->check(CLI::ExistingFile);
  command->add_flag("--forced", release->IsForced, "Clients update without asking");
  command->add_flag("--audit", release->IsAudit, "The version is under store review");
  command->add_option("--out", *site, "The folder of the site")->required();
  command->callback([=] {
    std::optional<Secrets> secrets;
    // An empty path means that --secrets was left out.
    if (!secretsFile->empty()) secrets.emplace(*secretsFile);
    if (*program) {
      // Version and secrets are optional for a resource pack, so the parser cannot require them
      // and the program branch has to. RequiredError is a ParseError, so main reports it like any
      // missing option.
      if (release->Version.empty()) throw CLI::RequiredError("--version");
      if (!secrets) throw CLI::RequiredError("--secrets");
      release->Of = Release::Kind::Program;
    } else {
      // Must come before Publish, which refuses an empty version: this call fills it in from the
      // record. The kind stays at its default, Resources.
      MatchRecord(*release, secrets ? &*secrets : nullptr);
    }
    Publish(*release, *site, secrets ? &*secrets : nullptr);
  });
}

}  // namespace
}  // namespace Pack

int main(int argc, char** argv) {
  CLI::App app("Builds what the Obel client ships with and downloads.", "obel-pack");
  // Exactly one subcommand has to be given per run.
  app.require_subcommand(1);
  Pack::AddSecretsCommand(app);
  Pack::AddScriptCommand(app);
  Pack::AddContentCommand(app);
  Pack::AddPackCommand(app);
  Pack::AddSiteCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "[error] " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
