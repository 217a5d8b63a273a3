/*
 * Gives the national pairs window its global pointer and caption.
 */
#include "archive/national_pairs_window.h"

TForm75* Form75 = nullptr;

TForm75::TForm75()
    : qv::Window("Form75", "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento") {}
