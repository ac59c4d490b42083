// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server: every window of the program offers the window manager the program's
// icon (_NET_WM_ICON) from the moment it is on screen, in every size the build embedded.
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Program.h"
#include "X11Desk.h"
#include "flows/ProgramTexts.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramWindow.h"

class WindowIconX11Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyWindowOffersTheIcon_data();
    void everyWindowOffersTheIcon();
    void theMessageBoxesOfferTheIcon();
    void theEmbeddedIconHoldsTheShieldInEverySize();

private:
    // Whether the window's icon property holds the embedded icon, value for value.
    static void VerifyIconOn(const QWidget& window);

    std::unique_ptr<Program> program;
};

void WindowIconX11Test::init() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs an X server (run under Xvfb with QT_QPA_PLATFORM=xcb)");
    }
}

void WindowIconX11Test::VerifyIconOn(const QWidget& window) {
    X11Desk desk;
    QVERIFY(desk.Connected());
    const std::vector<std::uint32_t> offered = desk.Icon(window.winId());
    const std::span<const std::uint32_t> embedded = ProgramIconProperty();
    QVERIFY2(!offered.empty(), "the window offers no icon");
    QVERIFY(std::equal(offered.begin(), offered.end(), embedded.begin(), embedded.end()));
}

void WindowIconX11Test::everyWindowOffersTheIcon_data() { Program::AddWindowRows(); }

void WindowIconX11Test::everyWindowOffersTheIcon() {
    QFETCH(int, form);
    program = std::make_unique<Program>();
    ProgramWindow* window = Program::Open(form);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    VerifyIconOn(*window);
    program.reset();
}

void WindowIconX11Test::theMessageBoxesOfferTheIcon() {
    ModalMessageBoxes boxes;
    // Checked while the box waits for its OK, as a user sees it.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        VerifyIconOn(*box);
        box->accept();
    });
    boxes.Message("", kNoTopicsMessage);
}

void WindowIconX11Test::theEmbeddedIconHoldsTheShieldInEverySize() {
    const std::vector<ProgramIconImage> images = ProgramIconImages();
    std::vector<int> sizes;
    for (const ProgramIconImage& image : images) sizes.push_back(image.size);
    QCOMPARE(sizes, (std::vector<int>{16, 24, 32, 48, 64}));
    for (const ProgramIconImage& image : images) {
        // The shield's blue in the middle of its upper half.
        const std::uint32_t pixel =
            image.pixels[(image.size * 5 / 16) * image.size + image.size / 2];
        QVERIFY2(qAlpha(pixel) == 255 && qBlue(pixel) > qRed(pixel),
                 qPrintable(QString::number(image.size)));
    }
}

GUARD_TEST_MAIN(WindowIconX11Test)
#include "WindowIconX11Test.moc"
