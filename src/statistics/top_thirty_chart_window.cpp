#include "statistics/top_thirty_chart_window.h"

TForm51* Form51 = nullptr;

TForm51::TForm51()
    : qv::Window("Form51", "Form51") {}
