// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server: the title a window manager reads from the "Не выбрано тем" box. Most
// desktops show _NET_WM_NAME, which the platform fills with the program's file name when the
// title is empty; the box must show no caption, at most a blank.
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "Program.h"
#include "flows/ProgramTexts.h"

class CaptionX11Test : public QObject {
    Q_OBJECT

private slots:
    void theCaptionlessBoxCarriesNoName();
};

void CaptionX11Test::theCaptionlessBoxCarriesNoName() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }
    const auto box = ModalMessageBoxes::Build(QMessageBox::NoIcon, QString(),
                                              QString::fromUtf8(kNoTopicsMessage));
    box->setWindowModality(Qt::NonModal);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(box->winId()),
                 QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME")});
    QVERIFY(xprop.waitForFinished(10000));
    const QString properties = QString::fromUtf8(xprop.readAllStandardOutput());
    // Each line reads NAME(TYPE) = "value".
    const QRegularExpression line(QStringLiteral("^(\\w+)\\(\\w+\\) = \"(.*)\"$"),
                                  QRegularExpression::MultilineOption);
    int found = 0;
    for (auto match = line.globalMatch(properties); match.hasNext(); ++found) {
        const auto property = match.next();
        QVERIFY2(property.captured(2).trimmed().isEmpty(),
                 qPrintable(property.captured(1) + " reads \"" + property.captured(2) + '"'));
    }
    QVERIFY2(found == 2, qPrintable("xprop printed: " + properties));
}

GUARD_TEST_MAIN(CaptionX11Test)
#include "CaptionX11Test.moc"
