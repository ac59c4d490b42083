// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProgramConfig.h"

namespace CommandLine {
namespace {

// The command the package installs.
constexpr char kCommandName[] = "guard-trainer";

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// Qt's own help text has its headings in English, so the help is laid out here.
QString HelpText(const QString& description, const QList<QCommandLineOption>& options) {
    QStringList names;
    qsizetype width = 0;
    for (const QCommandLineOption& option : options) {
        QStringList forms;
        for (const QString& name : option.names()) {
            forms << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        }
        names << forms.join(QStringLiteral(", "));
        width = qMax(width, names.last().size());
    }
    QString text = QStringLiteral("Использование: %1 [параметры]\n%2\n\nПараметры:\n")
                       .arg(QString::fromUtf8(kCommandName), description);
    for (qsizetype i = 0; i < options.size(); ++i) {
        text +=
            QStringLiteral("  %1  %2\n").arg(names[i], -int(width)).arg(options[i].description());
    }
    return text;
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
    const QString description = QStringLiteral(
        "Тренажёр для подготовки к квалификационному экзамену частных охранников 4, 5 и 6 "
        "разрядов: изучение вопросов по темам и пробный экзамен.");
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию программы и выйти."));
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    // Qt's options are single-dash words (-platform, -reverse): never read them as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version});
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Arguments the program does not know are Qt's to judge, so a parse error is no error here.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        Print(stdout, HelpText(description, {help, version}));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout,
              QStringLiteral("%1 (Тест на охранника 4, 5, 6 разряд), версия %2\n")
                  .arg(QString::fromUtf8(kCommandName), QString::fromUtf8(kProgramVersion)));
        return 0;
    }
    if (!PlatformReachable(argc, argv)) {
        Print(stderr, QStringLiteral("%1: нужен графический сеанс (X11 или Wayland); переменные "
                                     "DISPLAY и WAYLAND_DISPLAY не заданы.\n")
                          .arg(QString::fromUtf8(kCommandName)));
        return 1;
    }
    return std::nullopt;
}

}  // namespace CommandLine
