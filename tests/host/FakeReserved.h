// The fakes implement the operations that only the application uses as
// empty bodies.
#pragma once

#define WY_FAKE_RESERVED(N)                                                        \
  void Reserved##N() override {}
