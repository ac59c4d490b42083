// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the bank, 213 questions and their 639 answers, fully visible on the question
// screen 360 and 1280 CSS px wide: inside its element, its screen and the view, not cut off and
// not covered. A study run over all topics shows each question once.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    openProgram, questionState, readBank, useSiteInBrowser, waitForScreen,
} from './support.mjs';

const bank = readBank();
const site = useSiteInBrowser();

// What keeps the question's and the answers' texts from being seen whole, if anything.
function hiddenTexts() {
    const problems = [];
    const view = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > view) problems.push('the page scrolls sideways');
    // Places on the page, not in the view, which scrolls below.
    const onPage = (r) => ({
        left: r.left + scrollX, right: r.right + scrollX, top: r.top + scrollY, bottom: r.bottom + scrollY,
    });
    const screen = onPage(document.getElementById('questions').getBoundingClientRect());
    for (const id of ['question', 'answer-text-1', 'answer-text-2', 'answer-text-3']) {
        const element = document.getElementById(id);
        const box = onPage(element.getBoundingClientRect());
        if (element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight) {
            problems.push(`${id} overflows its box`);
        }
        const range = document.createRange();
        range.selectNodeContents(element);
        const lines = [...range.getClientRects()].map(onPage);
        for (const line of lines) {
            const inside = (outer) => line.left >= outer.left - 0.5 && line.right <= outer.right + 0.5 &&
                line.top >= outer.top - 0.5 && line.bottom <= outer.bottom + 0.5;
            if (!inside(box)) problems.push(`${id}: a line outside its box`);
            if (!inside(screen)) problems.push(`${id}: a line outside the screen`);
            if (line.left < 0 || line.right > view) problems.push(`${id}: a line outside the view`);
            // Nothing lies over the line: the topmost element at its middle is the text's own.
            window.scrollTo(0, Math.max(0, (line.top + line.bottom - innerHeight) / 2));
            const top = document.elementFromPoint((line.left + line.right) / 2 - scrollX,
                (line.top + line.bottom) / 2 - scrollY);
            if (top !== element) problems.push(`${id}: covered by ${top?.id || top?.tagName}`);
        }
    }
    window.scrollTo(0, 0);
    return problems;
}

for (const width of [360, 1280]) {
    test(`all ${bank.length * 4} texts of the bank are fully visible ${width} px wide`, async () => {
        const page = await openProgram(site.browser, site.server.url, { width, height: 800 });
        await page.click('#study');
        await waitForScreen(page, 'topics');
        await page.click('#topics-start');
        await waitForScreen(page, 'questions');
        const seen = new Map();
        for (let index = 1; index <= bank.length; ++index) {
            const state = await questionState(page);
            assert.equal(state.position, `${index} / ${bank.length}`);
            const problems = await page.evaluate(hiddenTexts);
            assert.deepEqual(problems, [], state.question);
            seen.set(state.question, state.answers);
            await page.keyboard.press('1');
            await page.keyboard.press('Enter');
            await page.keyboard.press('Enter');
        }
        const expected = new Map(bank.map((r) => [r.question, r.answers]));
        assert.deepEqual(seen, expected, 'each record of the bank shown once, as it stands');
        assert.deepEqual(page.errors, []);
    });
}
