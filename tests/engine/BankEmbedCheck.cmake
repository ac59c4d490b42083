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
