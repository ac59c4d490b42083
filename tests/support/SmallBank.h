// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm2;

// Replaces the engine's topic lists by small ones of distinct records: topic n gets base + n
// records, with all three right answers spread over them, and one right-answer number of each
// list padded with blanks. Small lists make long randomized runs reach both ends of a run.
void FillSmallBank(TForm2& engine, int base);
