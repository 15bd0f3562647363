#include "app/application_entry.hpp"

// Arguments are ignored: the program has no options, and none reach GTK (which would act on
// --display or --help).
int main() { return meridex::applicationEntry(); }
