# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bank_embed on six small lists: well-formed ones must pass, and each malformed record
# must fail the run with the file and line named.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(GOOD "Вопрос?*Ответ один*Ответ два*Ответ три*1\nЕщё вопрос:*А*Б*В*3   \n")
foreach(n RANGE 1 ${TOPIC_COUNT})
    file(WRITE ${WORK_DIR}/good${n}.txt "${GOOD}")
endforeach()

function(run_embed third expect_ok expect_text)
    file(WRITE ${WORK_DIR}/list3.txt "${third}")
    execute_process(
        COMMAND ${BANK_EMBED} ${WORK_DIR}/out.cpp ${WORK_DIR}/good1.txt ${WORK_DIR}/good2.txt
                ${WORK_DIR}/list3.txt ${WORK_DIR}/good4.txt ${WORK_DIR}/good5.txt
                ${WORK_DIR}/good6.txt
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(expect_ok AND NOT result EQUAL 0)
        message(FATAL_ERROR "well-formed list refused: ${errors}")
    endif()
    if(NOT expect_ok)
        if(result EQUAL 0)
            message(FATAL_ERROR "malformed list accepted: ${third}")
        endif()
        string(FIND "${errors}" "${expect_text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "expected '${expect_text}' in: ${errors}")
        endif()
    endif()
endfunction()

run_embed("${GOOD}" TRUE "")
run_embed("${GOOD}Вопрос?*А*Б*В\n" FALSE "list3.txt:3: error: expected 5 fields")
run_embed("Вопрос?*А*Б*В*1*2\n" FALSE "list3.txt:1: error: expected 5 fields separated by '*', found 6")
run_embed("Вопрос?*А*Б*В*4\n" FALSE "list3.txt:1: error: field 5 must be 1, 2 or 3")
run_embed("Вопрос?*А*Б*В*x\n" FALSE "list3.txt:1: error: field 5 must be 1, 2 or 3")
run_embed("${GOOD}Вопрос?*А*Б*В*2" FALSE "list3.txt:3: error: the last line has no line break")
run_embed("Вопрос?*А*Б*В*2\r\n" FALSE "list3.txt:1: error: carriage return")

# Raw bytes that are not well-formed UTF-8, and a byte-order mark.
string(ASCII 239 187 191 bom)
string(ASCII 192 175 overlong_slash)
string(ASCII 224 128 175 overlong_three)
string(ASCII 237 160 128 surrogate)
string(ASCII 244 144 128 128 beyond)
string(ASCII 208 stray_lead)
run_embed("${bom}Вопрос?*А*Б*В*1\n" FALSE "list3.txt:1: error: byte-order mark")
run_embed("Вопрос${overlong_slash}?*А*Б*В*1\n" FALSE "list3.txt:1: error: the record is not valid UTF-8: an overlong")
run_embed("${GOOD}Вопрос${overlong_three}?*А*Б*В*1\n" FALSE "list3.txt:3: error: the record is not valid UTF-8: an overlong")
run_embed("Вопрос${surrogate}?*А*Б*В*1\n" FALSE "list3.txt:1: error: the record is not valid UTF-8: a UTF-16 surrogate")
run_embed("Вопрос${beyond}?*А*Б*В*1\n" FALSE "list3.txt:1: error: the record is not valid UTF-8: a code point above")
run_embed("Вопрос${stray_lead}?*А*Б*В*1\n" FALSE "list3.txt:1: error: the record is not valid UTF-8")
