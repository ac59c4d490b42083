// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuardApplication.h"

#include <QAccessible>
#include <QPalette>

#include "ProgramConfig.h"
#include "flows/ReportedHandler.h"
#include "ui/Accessibility.h"
#include "ui/FocusFrameStyle.h"
#include "ui/HighContrast.h"
#include "ui/ProgramWindow.h"
#include "ui/WindowIcon.h"

GuardApplication::GuardApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the closing of a window ends the program, never the hiding of the last one shown.
    setQuitOnLastWindowClosed(false);
    // Every window shows the program's icon.
    WindowIcon::Install();
    AdoptPalette();
    // Lets the desktop match the windows with the installed desktop entry.
    setDesktopFileName(QString::fromUtf8(kAppId));
    setApplicationVersion(QString::fromUtf8(kProgramVersion));
    // Screen readers see the windows, the answer rows and their panels as what they are.
    QAccessible::installFactory(GuardAccessibleFactory);
    // The platform's style, with a focus frame a keyboard user can see.
    setStyle(new FocusFrameStyle);
}

GuardApplication& GuardApplication::Current() {
    return *static_cast<GuardApplication*>(QCoreApplication::instance());
}

void GuardApplication::RunGuarded(const std::function<void()>& handler) {
    RunReported(Current().Boxes(), handler);
}

bool GuardApplication::notify(QObject* receiver, QEvent* event) {
    // Every event passes here: the handler captures a single reference, so that it fits in
    // std::function's own storage and no event costs an allocation.
    struct Delivery {
        GuardApplication& application;
        QObject* receiver;
        QEvent* event;
        bool handled = false;
    } delivery{*this, receiver, event};
    RunReported(*boxes_, [&delivery] {
        delivery.handled =
            delivery.application.QApplication::notify(delivery.receiver, delivery.event);
    });
    return delivery.handled;
}

bool GuardApplication::event(QEvent* event) {
    const bool handled = QApplication::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange && !adoptingPalette_) AdoptPalette();
    return handled;
}

void GuardApplication::AdoptPalette() {
    adoptingPalette_ = true;
    highContrast_ = HighContrastWanted(palette(), qEnvironmentVariable("GTK_THEME"));
    // Disabled texts (a topic while "Все темы" is ticked, "Работа над ошибками" before the first
    // mistake, "Назад" in an exam) in a grey that stays readable on the windows' background,
    // where the style's own grey gives 1.2:1 on the design's grey.
    QPalette adopted = palette();
    const QColor grey = DisabledTextColour(adopted, highContrast_);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        adopted.setColor(QPalette::Disabled, role, grey);
    }
    setPalette(adopted);
    adoptingPalette_ = false;
    // The windows change with the palette: the design's colours or the system's.
    for (QWidget* window : topLevelWidgets()) {
        if (auto* program = qobject_cast<ProgramWindow*>(window); program != nullptr) {
            program->ApplyColours();
        }
    }
}
