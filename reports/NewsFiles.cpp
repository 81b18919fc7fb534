#include "reports/NewsFiles.h"

void MakeNewsFiles() {}

void PrintNewsFiles() {}
