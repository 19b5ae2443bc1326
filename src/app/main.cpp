// Starts the program; everything else happens in StartProgram and the windows it opens.
#include "app/Application.h"

int main(int argc, char** argv)
{
    return cv::runProgram(argc, argv);
}
