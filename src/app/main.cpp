/*
 * Passes the command line on and returns the exit code.
 */
#include "app/client.h"

int main(int argumentCount, char** arguments) { return App::Run(argumentCount, arguments); }
