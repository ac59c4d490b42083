# SPDX-License-Identifier: GPL-3.0-or-later
# Facts about the program defined once: the build passes them to the code (ProgramConfig.h) and
# to the test scripts; other scripts read them with cmake/PrintFact.cmake.

# Who publishes the program: the Debian package's vendor and maintainer, the Windows installer's
# publisher.
set(GUARD_PUBLISHER "Команда тренажёра охранника")
# The desktop's name for the program: desktop entry, metainfo, icons and the window class.
set(GUARD_APP_ID ru.guardtrainer.GuardTrainer)
# The bank's topic lists, res/DataMemo1.txt onwards.
set(GUARD_TOPIC_COUNT 6)
# Icon sizes in pixels: those the windows carry, and all that are rendered and installed.
set(GUARD_WINDOW_ICON_SIZES 16 24 32 48 64)
set(GUARD_ICON_SIZES ${GUARD_WINDOW_ICON_SIZES} 128 256)
# Client sizes of the windows at 96 dpi, width and height. The question screen's height is its
# designed one; a run start shortens it to end above or below the status panel.
set(GUARD_MAIN_MENU_SIZE 321 240)
set(GUARD_TOPIC_SCREEN_SIZE 474 387)
set(GUARD_QUESTION_SCREEN_SIZE 714 531)
