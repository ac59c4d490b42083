// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts the program shows outside the question screen's elements.

// The program's title: the application title, the caption of the main menu, of the question
// screen and of the error box.
inline constexpr char kProgramTitle[] = "Тест на охранника 4, 5, 6 разряд";
// The topic screen's caption.
inline constexpr char kTopicScreenTitle[] = "Выбор тем";
// Start pressed on the topic screen with no topic ticked.
inline constexpr char kNoTopicsMessage[] = "Не выбрано тем";

// "Работа над ошибками": its tooltip while there is nothing to review, and once there is.
inline constexpr char kNoMistakesHint[] =
    "Ошибок пока нет: здесь можно будет заново изучить вопросы, на которые дан неверный ответ";
inline constexpr char kMistakesHint[] =
    "Заново изучить вопросы, на которые при последней проверке дан неверный ответ";
// The version line of the main menu, before the version number.
inline constexpr char kVersionPrefix[] = "Версия ";
