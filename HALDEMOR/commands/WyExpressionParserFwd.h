// The expression parser that an execution context evaluates; the contexts
// only pass it through.
#pragma once

class CWyExpressionParser;
