#pragma once

// The texts the program shows outside the question screen's elements.

// The program's title: the application title, the caption of the main menu, of the question
// screen and of the error box.
inline constexpr char kProgramTitle[] = "Тест на охранника 4, 5, 6 разряд";
// The topic screen's caption.
inline constexpr char kTopicScreenTitle[] = "Выбор тем";
// Start pressed on the topic screen with no topic ticked.
inline constexpr char kNoTopicsMessage[] = "Не выбрано тем";
