// Types of the application's file-name prompts. The system services declare
// the prompts and the user IO of commands passes them on, so the types sit
// here, below both. The library passes them through unchanged; their values
// are the application's.
#pragma once

struct CWyFileNamePrompt
{
  enum _FileNameRetVal : int
  {
  };
  enum _FileNameType : int
  {
  };
  enum _FileNameFlags : int
  {
  };
};
