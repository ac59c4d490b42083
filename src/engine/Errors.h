// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// Every failure that can reach the user is an EngineError, with a Russian message: the windows
// show the message in their error box. Two kinds are told apart: a text that should hold a
// number does not, and a position outside a text, a list or the answer rows.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConversionError : public EngineError {
public:
    using EngineError::EngineError;
};

class RangeError : public EngineError {
public:
    using EngineError::EngineError;
};
