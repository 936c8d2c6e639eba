// Multiline text lives beside single-line text; this name stays for its users.
#pragma once
#include "db/DbText.h"
