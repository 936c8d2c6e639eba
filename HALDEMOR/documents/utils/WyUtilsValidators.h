// Validators that put the name rules of CWyUtils on input fields while the
// user types. They keep no data and leave the cursor where it is; an empty
// field is intermediate, so that the user can go on typing.
#pragma once
#include <QtGui/QValidator>

#include "HaldemorExport.h"

// Names of symbol-table records: at most 255 units, by the block-name rules.
class HALDEMOR_EXPORT CWyUtilsValidator : public QValidator
{
  Q_OBJECT

public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Multiline-style names.
class HALDEMOR_EXPORT CWyUtilsMLStyleNameValidator : public QValidator
{
  Q_OBJECT

public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Names of files that the application's file search finds.
class HALDEMOR_EXPORT CWyUtilsFileNameValidator : public QValidator
{
  Q_OBJECT

public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};
