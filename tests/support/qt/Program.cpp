// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "ui/FocusFrameStyle.h"
#include "ui/TickTimer.h"

// Drops the timer events of the object it filters unless it is open.
class TickGate : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !open) return true;
        return QObject::eventFilter(watched, event);
    }

    bool open = false;
};

Program::Program(Start start) {
    GuardApplication::Current().SetBoxes(&boxes);
    forms = std::make_unique<FormSet>(boxes);
    forms->MainMenu().Show();
    if (start == Start::AtOnce) return;
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    // The forms the main menu does not need are made once it has been painted.
    QTRY_VERIFY(Form2 != nullptr && Form3 != nullptr && Form4 != nullptr);
}

Program::~Program() {
    gate_.reset();
    forms.reset();
    GuardApplication::Current().SetBoxes(nullptr);
}

void Program::Click(QWidget* widget) {
    QWidget* window = widget->window();
    QVERIFY2(window->isVisible(), "the window of the clicked widget is not on screen");
    QVERIFY(window->windowHandle() != nullptr);
    // A check box reacts only on its box and caption, which sit at its left end: aim at the box.
    QPoint target = widget->rect().center();
    if (qobject_cast<QCheckBox*>(widget) != nullptr) {
        target.setX(widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) / 2);
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, target));
}

void Program::Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QVERIFY2(window->isVisible(), "the window that gets the key is not on screen");
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

void Program::Tick() {
    QTimer& timer = forms->Clock().Timer();
    QVERIFY2(timer.isActive(), "the exam clock's timer is not running");
    QTimerEvent tick(timer.timerId());
    if (gate_) gate_->open = true;
    QCoreApplication::sendEvent(&timer, &tick);
    if (gate_) gate_->open = false;
}

void Program::HoldTheClock() {
    if (gate_) return;
    gate_ = std::make_unique<TickGate>();
    forms->Clock().Timer().installEventFilter(gate_.get());
}

void Program::LateTick() {
    QTimer& timer = forms->Clock().Timer();
    QVERIFY2(!timer.isActive(), "the exam clock's timer is still running");
    // The timeout signal is private to QTimer; its meta-method raises it like the timer would.
    QVERIFY(QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection));
}

ProgramWindow* Program::Open(int form) {
    if (form == 3) Click(Form1->Button2);
    if (form == 4) Click(Form1->Button1);
    return form == 1   ? static_cast<ProgramWindow*>(Form1)
           : form == 3 ? static_cast<ProgramWindow*>(Form3)
                       : static_cast<ProgramWindow*>(Form4);
}

void Program::AddWindowRows() {
    QTest::addColumn<int>("form");
    QTest::newRow("main menu") << 1;
    QTest::newRow("question screen") << 3;
    QTest::newRow("topic selection") << 4;
}

int Program::RightRow() { return RightRowOf(Form2->DataMemoB.Line(Form2->QuestionIndex)); }

void Program::SelectAnswer(int row, int way) {
    switch (way % 3) {
        case 0:
            Click(Form3->AnswerLabel(row));
            break;
        case 1:
            Click(Form3->AnswerRadio(row));
            break;
        default:
            Key(Form3, static_cast<Qt::Key>(Qt::Key_0 + row));
    }
}

QColor AnswerColour(int row) {
    return Form3->AnswerLabel(row)->palette().color(QPalette::WindowText);
}

QColor NeutralColour() { return Form3->palette().color(QPalette::WindowText); }

namespace {

// WCAG's relative luminance of a colour.
double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

double ImageContrast(const QImage& image, const QColor& background, int fromX) {
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < image.width(); ++x) {
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
        }
    }
    return best;
}

double DrawnContrast(QWidget* widget, int fromX) {
    return ImageContrast(widget->grab().toImage(),
                         widget->window()->palette().color(QPalette::Window), fromX);
}

QString FocusFrameGap(QWidget* control, const std::function<void()>& focusElsewhere) {
    constexpr int kMargin = 4;         // around the control, in the window's pixels
    constexpr double kChange = 3.0;    // the focus indicator's least contrast with its absence
    constexpr double kCoverage = 0.9;  // of the points along each side
    QWidget* window = control->window();
    const double scale = window->devicePixelRatioF();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const QRect area = place.adjusted(-kMargin, -kMargin, kMargin, kMargin) & window->rect();
    const QImage focused = window->grab(area).toImage();
    focusElsewhere();
    const QImage unfocused = window->grab(area).toImage();
    if (focused.size() != unfocused.size()) return QStringLiteral("the grabs differ in size");
    // The control in the grabs' pixels, and how deep a frame must be there.
    const auto device = [&](int logical) { return int(std::lround(logical * scale)); };
    const QRect inside(device(place.x() - area.x()), device(place.y() - area.y()),
                       device(place.width()), device(place.height()));
    const int deep = int(std::floor(FocusFrameStyle::kWidth * scale));
    const int band = int(std::ceil((FocusFrameStyle::kWidth + 2) * scale));
    const int outside = device(kMargin);
    const auto changed = [&](int x, int y) {
        if (!focused.rect().contains(x, y)) return false;
        return Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= kChange;
    };
    struct Side {
        const char* name;
        bool horizontal;  // runs along x
        int edge;         // the control's outermost row or column on that side
        int inward;       // +1 or -1
    };
    const Side sides[] = {{"top", true, inside.top(), 1},
                          {"bottom", true, inside.bottom(), -1},
                          {"left", false, inside.left(), 1},
                          {"right", false, inside.right(), -1}};
    QStringList gaps;
    for (const Side& side : sides) {
        const int from = (side.horizontal ? inside.left() : inside.top()) + band;
        const int to = (side.horizontal ? inside.right() : inside.bottom()) - band;
        int points = 0;
        int framed = 0;
        for (int along = from; along <= to; ++along) {
            ++points;
            int count = 0;
            for (int across = -outside; across < band; ++across) {
                const int at = side.edge + side.inward * across;
                if (side.horizontal ? changed(along, at) : changed(at, along)) ++count;
            }
            if (count >= deep) ++framed;
        }
        if (points == 0 || framed < kCoverage * points) {
            gaps << QStringLiteral("%1: %2 of %3 points framed")
                        .arg(side.name)
                        .arg(framed)
                        .arg(points);
        }
    }
    return gaps.join(QStringLiteral("; "));
}
