// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "engine/Bank.h"
#include "engine/Colour.h"
#include "engine/MistakeList.h"
#include "engine/Protocol.h"
#include "engine/QuestionScreen.h"
#include "engine/RandomSource.h"
#include "engine/TextList.h"
#include "engine/TimerFlag.h"

// Which topic lists a pool is made of: all of them, or those ticked one by one.
struct TopicChoice {
    bool allTopics = true;
    std::array<bool, kTopicCount> topics{};  // topic 1 at index 0

    // True when the choice names at least one topic.
    bool Any() const;
};

// The quiz engine: the question bank, the state of a run, and the steps that draw a run, show
// a question, check an answer, move through the run and keep the exam clock. It never shows a
// window; it writes to the question screen through the QuestionScreen interface only, and on
// time-out performs the question screen's Menu action.
//
// The state is public and keeps the names under which the screen flows and the tests know it:
// the flows set up a run (pool, draw count, clock texts) and call a step, as the screens'
// handlers do. Numbers that pass from step to step are kept as decimal text.
class TForm2 {
public:
    // Takes the bank built into the program, split into lines when a run first draws from it.
    // The question screen must outlive the engine.
    TForm2(QuestionScreen& screen, MenuAction& menuAction);

    // Empties the pool and fills it with the chosen topic lists, in the order 1 to 6.
    void FillPool(const TopicChoice& choice);
    // Checks the radio button of the row and gives it the selection colour; the other rows are
    // unchecked and neutral. The question screen's answer handlers and the question start do it.
    void SelectAnswer(int row);

    // --- Steps ---
    void DataButton1Click();    // start a run: read the draw count, reset errors
    void DataButton1x1Click();  // draw the records into the run list, then show the first
    void DataButton2Click();    // show the record at QuestionIndex, or stop at either end
    void DataButton3Click();    // read the record up to the next field separator
    void DataButton3x1Click();  // a field is complete: place it
    void DataButton4aClick();   // disable Back, then check
    void DataButton4bClick();   // disable Next, then check
    void DataButton4Click();    // check the selected answer
    void DataButton5aClick();   // move one position forward
    void DataButton5bClick();   // move one position back
    void DataButton5Click();    // show the position again after a move
    void Timer1Timer();         // one second of the exam clock

    // Topic list 1 to 6.
    TextList& DataMemo(int topic);
    const TextList& DataMemo(int topic) const;

    // --- State ---
    TextList DataMemo1, DataMemo2, DataMemo3, DataMemo4, DataMemo5, DataMemo6;
    TextList DataMemoA;                   // pool: records still available for drawing
    TextList DataMemoB;                   // run list: the drawn records in draw order
    std::string DataEdit1 = "DataEdit1";  // how many records to draw

    Rgb LabelB{};            // neutral: the screen's window-text colour
    Rgb LabelR{255, 0, 0};   // wrong choice
    Rgb LabelG{0, 128, 0};   // right answer
    Rgb LabelY{253, 82, 0};  // selected, not yet checked

    std::string StepEdit = "StepEdit";  // AnswerPhase: awaiting an answer, or checked
    std::string TimeMEdit = "TimeMEdit";
    std::string TimeSEdit = "TimeSEdit";
    TimerFlag Timer1;
    // The records answered wrong at their latest check, fed by every check (DataButton4Click).
    MistakeList Mistakes;

    int DrawLeft = 0;
    std::string PickedLine;
    int ErrorCount = 0;
    std::string ErrorText;
    int PickIndex = 0;
    std::string TotalText;
    std::string OrdinalText;
    int QuestionTotal = 0;
    int QuestionIndex = 0;
    std::string PositionText;
    std::string RecordText;
    std::string CharText;
    std::string FieldText;
    int CharPos = 0;
    int FieldNo = 0;
    std::string RightAnswer;
    int Minutes = 0;
    int Seconds = 0;

    RandomSource Random;

private:
    // Places the completed field; true once the fifth field has made the question ready.
    bool CompleteField();

    QuestionScreen& screen_;
    MenuAction& menuAction_;
};

// The program's one engine, created at start-up between the main menu and the question screen.
extern TForm2* Form2;
