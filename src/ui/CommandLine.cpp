// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ProgramConfig.h"

// Read with the C library alone: every start passes through here, and a start without options
// (nearly all of them) then touches no Qt code before the application object.
namespace CommandLine {
namespace {

// The command the package installs.
constexpr char kCommandName[] = "guard-trainer";
constexpr char kDescription[] =
    "Тренажёр для подготовки к квалификационному экзамену частных охранников 4, 5 и 6 "
    "разрядов: изучение вопросов по темам и пробный экзамен.";

struct Option {
    const char* letter;
    const char* word;
    const char* description;
};
constexpr Option kHelp{"h", "help", "Показать эту справку и выйти."};
constexpr Option kVersion{"v", "version", "Показать версию программы и выйти."};
constexpr std::array kOptions{kHelp, kVersion};

// "-h, --help"
std::string Names(const Option& option) {
    return std::string("-") + option.letter + ", --" + option.word;
}

// Qt's own help text has its headings in English, so the help is laid out here.
std::string HelpText() {
    std::size_t width = 0;
    for (const Option& option : kOptions) width = std::max(width, Names(option).size());
    std::string text = std::string("Использование: ") + kCommandName + " [параметры]\n" +
                       kDescription + "\n\nПараметры:\n";
    for (const Option& option : kOptions) {
        const std::string names = Names(option);
        text += "  " + names + std::string(width - names.size(), ' ') + "  " + option.description +
                "\n";
    }
    return text;
}

// Whether an argument names the option: -h, -help, --help, also with a value (--help=x) as Qt
// reads them (Qt's options are single-dash words, such as -platform, so a single dash starts a
// word too, never a cluster of letters).
bool Means(const char* argument, const Option& option) {
    if (argument[0] != '-') return false;
    const std::string_view word(argument + (argument[1] == '-' ? 2 : 1));
    const std::string_view name = word.substr(0, word.find('='));
    return name == option.letter || name == option.word;
}

// Whether an option is given before the "--" that ends the options.
bool Given(int argc, char** argv, const Option& option) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (Means(argv[i], option)) return true;
    }
    return false;
}

// Whether any Qt platform may find a screen: a display named in the environment, or a platform
// chosen by the user.
bool PlatformReachable(int argc, char** argv) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<int> AnswerBeforeWindows(int argc, char** argv) {
    // Arguments the program does not know are Qt's to judge.
    if (Given(argc, argv, kHelp)) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (Given(argc, argv, kVersion)) {
        std::printf("%s (Тест на охранника 4, 5, 6 разряд), версия %s\n", kCommandName,
                    kProgramVersion);
        return 0;
    }
    if (!PlatformReachable(argc, argv)) {
        std::fprintf(stderr,
                     "%s: нужен графический сеанс (X11 или Wayland); переменные DISPLAY и "
                     "WAYLAND_DISPLAY не заданы.\n",
                     kCommandName);
        return 1;
    }
    return std::nullopt;
}

}  // namespace CommandLine
