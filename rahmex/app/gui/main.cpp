/*
 * Program entry: passes the arguments to RahmexMain and returns its exit code.
 */
#include "rahmex/app/gui/Programm.h"

int main(int argc, char** argv)
{
    return rahmex::RahmexMain(argc, argv);
}
