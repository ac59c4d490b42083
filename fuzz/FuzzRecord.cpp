// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the one record of a run: shown, checked and moved past. Only the engine's
// conversion and range errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FakeScreens.h"
#include "Unit2.h"
#include "engine/Errors.h"
#include "engine/Protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FakeProgram program;
    TForm2& engine = program.engine;

    engine.DataMemoB.Clear();
    engine.DataMemoB.Add(std::string(reinterpret_cast<const char*>(data), size));
    engine.QuestionIndex = 0;
    engine.StepEdit = "StepEdit";
    try {
        engine.DataButton2Click();
        program.questionFlow.AnswerRowClick(static_cast<int>(size % kAnswerRows) + 1);
        program.questionFlow.NextClick();
        program.questionFlow.NextClick();
        program.questionFlow.BackClick();
    } catch (const EngineError&) {
    }
    return 0;
}
