#include "app/application_entry.hpp"

// No argument reaches GTK (which would act on --display or --help); the only one the host reads,
// the automation switch, it takes from the process's command line itself.
int main() { return meridex::applicationEntry(); }
