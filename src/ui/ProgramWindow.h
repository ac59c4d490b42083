// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

// A top-level window of the program: fixed size with a title bar, system menu, minimise and
// close boxes but no maximise box; centred on its screen when first shown and left where the
// user puts it afterwards. Closing it ends the program. Enter presses the push button that has
// the focus, as Space does.
class ProgramWindow : public QWidget {
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget* parent = nullptr);

    // Shows the window in front of the others.
    void ShowWindow();
    void SetCaptionText(const std::string& caption);

    // Sizes are of the client area; a new height keeps the window's top-left corner.
    void SetClientHeight(int height);

    // Puts the keyboard focus on the widget, or on the window itself, and shows the focus frame
    // at once: the flows place the focus for a keyboard user, who must see where it is before
    // the first key. Qt itself shows the frame only after a key has moved the focus.
    void FocusVisibly(QWidget* widget);
    // The first enabled control in the Tab order, focused visibly; the window itself if none.
    void FocusFirstInTabOrder();

    void setVisible(bool visible) override;

protected:
    // Fixes the size the designer layout gave the window, puts its fonts in place and shows its
    // quiet tooltips.
    void FinishDesign();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CentreOnScreen();

    bool placed_ = false;
};
