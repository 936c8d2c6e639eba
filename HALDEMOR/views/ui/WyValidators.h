// Validators for line edits that take names the drawing or the file system
// will accept: block names, multiline-style names and names of files the
// application finds. An empty field is always intermediate, so that typing
// can start.
#pragma once
#include <QtGui/QValidator>

class CWyUtilsValidator : public QValidator
{
  Q_OBJECT

public:
  using QValidator::QValidator;
  // Up to 255 UTF-16 units of a valid block name.
  State validate(QString& input, int& position) const override;
};

class CWyUtilsMLStyleNameValidator : public QValidator
{
  Q_OBJECT

public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

class CWyUtilsFileNameValidator : public QValidator
{
  Q_OBJECT

public:
  using QValidator::QValidator;
  // Acceptable for a file that system services find. A name not found yet
  // is intermediate, not invalid: the line edit would refuse the keystroke,
  // and a new name could only be pasted whole.
  State validate(QString& input, int& position) const override;
};
