// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include <algorithm>
#include <climits>

#include "engine/Errors.h"
#include "engine/NumberText.h"
#include "engine/Protocol.h"

namespace {

std::string RowText(int row) { return DecimalText(row); }

// One second or minute less; refuses to wrap around, which no clock text written by the engine
// can reach.
int OneLess(int value) {
    if (value == INT_MIN) throw RangeError("Время экзамена вне допустимого диапазона");
    return value - 1;
}

}  // namespace

TForm2* Form2 = nullptr;

bool TopicChoice::Any() const {
    return std::find(topics.begin(), topics.end(), true) != topics.end();
}

TForm2::TForm2(QuestionScreen& screen, MenuAction& menuAction)
    : LabelB(screen.WindowTextColour()), screen_(screen), menuAction_(menuAction) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        DataMemo(topic).SetLastingText(BankListText(topic));
    }
}

TextList& TForm2::DataMemo(int topic) {
    return const_cast<TextList&>(static_cast<const TForm2*>(this)->DataMemo(topic));
}

const TextList& TForm2::DataMemo(int topic) const {
    switch (topic) {
        case 1:
            return DataMemo1;
        case 2:
            return DataMemo2;
        case 3:
            return DataMemo3;
        case 4:
            return DataMemo4;
        case 5:
            return DataMemo5;
        case 6:
            return DataMemo6;
    }
    throw RangeError("Нет темы с номером " + std::to_string(topic));
}

void TForm2::FillPool(const TopicChoice& choice) {
    DataMemoA.Clear();
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        // Joining whole texts line after line is the same as appending the lines.
        if (choice.allTopics || choice.topics[static_cast<std::size_t>(topic - 1)]) {
            DataMemoA.Append(DataMemo(topic));
        }
    }
}

void TForm2::SelectAnswer(int row) {
    if (row < 1 || row > kAnswerRows) throw RangeError("Нет ответа с номером " + RowText(row));
    screen_.SetAnswerChecked(row, true);
    for (int other = 1; other <= kAnswerRows; ++other) {
        if (other != row) screen_.SetAnswerChecked(other, false);
    }
    for (int i = 1; i <= kAnswerRows; ++i) screen_.SetAnswerColour(i, i == row ? LabelY : LabelB);
}

void TForm2::DataButton1Click() {
    DataMemoB.Clear();
    DrawLeft = NumberFromText(DataEdit1);
    // Drawing more records than the pool holds, or none at all, would make a run of empty
    // questions; the screens never ask for it.
    if (DrawLeft < 1 || DrawLeft > DataMemoA.Count()) {
        throw RangeError("Нельзя выбрать " + DecimalText(DrawLeft) + " вопросов из " +
                         DecimalText(DataMemoA.Count()));
    }
    ErrorCount = 0;
    DataButton1x1Click();
}

void TForm2::DataButton1x1Click() {
    while (DrawLeft != 0) {
        DrawLeft = DrawLeft - 1;
        PickIndex = Random.Below(DataMemoA.Count());
        PickedLine = DataMemoA.Line(PickIndex);
        // Deletes the line from the pool and appends it to the run list. The pool's order does
        // not matter for the draw, so the line's place is filled from the pool's end.
        DataMemoA.MoveLineTo(PickIndex, DataMemoB);
    }
    screen_.Show();
    QuestionIndex = 0;
    DataButton2Click();
}

void TForm2::DataButton2Click() {
    QuestionTotal = DataMemoB.Count();
    TotalText = DecimalText(QuestionTotal);
    OrdinalText = DecimalText(QuestionIndex + 1);
    PositionText = OrdinalText + " / " + TotalText;
    RecordText = DataMemoB.Line(QuestionIndex) + kFieldSeparator;
    CharPos = 0;
    FieldNo = 0;
    FieldText.clear();

    bool stop = false;
    const bool exam = screen_.StatusPanelVisible();
    if (QuestionIndex < 0) {
        stop = true;
        screen_.SetBackEnabled(false);
    } else if (!exam) {
        screen_.SetBackEnabled(true);
    }
    if (QuestionIndex > QuestionTotal - 1) {
        stop = true;
        screen_.SetNextEnabled(false);
        if (exam) {
            Timer1.SetEnabled(false);
            ErrorText = DecimalText(ErrorCount);
            screen_.SetStatusText("Экзамен закончен    (Ошибок: " + ErrorText + ")");
        }
    }
    if (QuestionIndex <= QuestionTotal - 1) screen_.SetNextEnabled(true);
    if (exam) screen_.SetBackEnabled(false);
    // Past either end the screen keeps the previous question, its colours and position text.
    if (stop) return;

    screen_.SetPositionText(PositionText);
    DataButton3Click();
}

void TForm2::DataButton3Click() {
    // Collects characters up to the next "*" and places the field, until the fifth field is
    // placed. A record with fewer fields runs out of characters: that is a range error, and the
    // labels keep what was placed so far.
    for (;;) {
        const auto from = static_cast<std::size_t>(CharPos);
        const std::size_t separator = RecordText.find(kFieldSeparator, from);
        if (separator == std::string::npos) {
            FieldText.append(RecordText, from);
            CharPos = static_cast<int>(RecordText.size()) + 1;
            throw RangeError("Запись вопроса повреждена: в ней меньше пяти полей (позиция " +
                             DecimalText(CharPos) + " за концом текста длиной " +
                             DecimalText(static_cast<int>(RecordText.size())) + ")");
        }
        FieldText.append(RecordText, from, separator - from);
        CharPos = static_cast<int>(separator) + 1;
        CharText = kFieldSeparator;
        if (CompleteField()) return;
    }
}

void TForm2::DataButton3x1Click() {
    if (!CompleteField()) DataButton3Click();
}

bool TForm2::CompleteField() {
    FieldNo = FieldNo + 1;
    switch (FieldNo) {
        case 1:
            screen_.SetQuestionText(FieldText);
            break;
        case 2:
        case 3:
        case 4:
            screen_.SetAnswerText(FieldNo - 1, FieldText);
            break;
        case kRecordFields:
            RightAnswer = NumberTextOf(FieldText);
            break;
    }
    FieldText.clear();
    if (FieldNo != kRecordFields) return false;

    // The question is ready for answering, with answer 1 selected.
    SelectAnswer(1);
    for (int row = 1; row <= kAnswerRows; ++row) {
        screen_.SetAnswerEnabled(row, true);
        screen_.SetOverlayVisible(row, false);
    }
    StepEdit = AnswerPhase::kAwaiting;
    return true;
}

void TForm2::DataButton4aClick() {
    screen_.SetBackEnabled(false);
    DataButton4Click();
}

void TForm2::DataButton4bClick() {
    screen_.SetNextEnabled(false);
    DataButton4Click();
}

void TForm2::DataButton4Click() {
    StepEdit = AnswerPhase::kChecked;
    for (int row = 1; row <= kAnswerRows; ++row) {
        screen_.SetAnswerEnabled(row, false);
        screen_.SetOverlayVisible(row, true);
    }
    bool right = false;
    for (int row = 1; row <= kAnswerRows; ++row) {
        if (!screen_.AnswerChecked(row)) continue;
        if (RightAnswer == RowText(row)) {
            right = true;
            screen_.SetAnswerColour(row, LabelG);
        } else {
            screen_.SetAnswerColour(row, LabelR);
        }
        for (int other = 1; other <= kAnswerRows; ++other) {
            if (other != row) screen_.SetAnswerColour(other, LabelB);
        }
    }
    Mistakes.Note(DataMemoB.Line(QuestionIndex), right);
    if (right) return;
    ErrorCount = ErrorCount + 1;
    for (int row = 1; row <= kAnswerRows; ++row) {
        if (RightAnswer == RowText(row)) screen_.SetAnswerColour(row, LabelG);
    }
}

void TForm2::DataButton5aClick() {
    QuestionIndex = QuestionIndex + 1;
    DataButton5Click();
}

void TForm2::DataButton5bClick() {
    QuestionIndex = QuestionIndex - 1;
    DataButton5Click();
}

void TForm2::DataButton5Click() { DataButton2Click(); }

void TForm2::Timer1Timer() {
    // A stopped clock ignores a tick that was already on its way.
    if (!Timer1.Enabled()) return;
    // Hidden behind the main menu (an abandoned exam) or in study, the clock stands still.
    if (!screen_.Visible() || !screen_.StatusPanelVisible()) return;
    Minutes = NumberFromText(TimeMEdit);
    Seconds = NumberFromText(TimeSEdit);
    Seconds = OneLess(Seconds);
    if (Seconds <= 0) {
        Minutes = OneLess(Minutes);
        Seconds = kSecondsPerMinute;
        if (Minutes < 0) {
            Timer1.SetEnabled(false);
            menuAction_.ReturnToMenu();
        }
    }
    TimeMEdit = DecimalText(Minutes);
    TimeSEdit = DecimalText(Seconds);
    ErrorText = DecimalText(ErrorCount);
    screen_.SetStatusText("Осталось времени: " + TimeMEdit + " мин.  " + TimeSEdit +
                          " сек.    (Ошибок: " + ErrorText + ")");
}
