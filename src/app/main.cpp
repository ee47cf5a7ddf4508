// Kordela: finding a medicine on the list of reimbursed medicines.
#include "app/program.h"

int main(int argc, char** argv) { return kordela::runProgram(argc, argv); }
