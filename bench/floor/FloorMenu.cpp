// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets needs to put a window like the main menu on screen: a window of the same
// client size, background and font with the same two buttons, and nothing else. The start-up
// measurement compares the program against it.
#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ProgramConfig.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QWidget window;
    window.setFixedSize(kMainMenuSize.width, kMainMenuSize.height);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(209, 209, 209));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Qt takes the first installed family of the list, without a font lookup of our own.
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setPixelSize(16);
    font.setBold(true);
    window.setFont(font);

    QPushButton study(QStringLiteral("Изучение"), &window);
    study.setGeometry(40, 32, 249, 33);
    QPushButton exam(QStringLiteral("Экзамен"), &window);
    exam.setGeometry(40, 80, 249, 33);

    window.show();
    return QApplication::exec();
}
