/*
 * Hands the command line to RahmexMain and returns its exit code.
 */
#include "rahmex/shell/gui/Programm.h"

int main(int argc, char** argv)
{
    return rahmex::RahmexMain(argc, argv);
}
