#include "methods/astral_preview_window.h"

TForm37* Form37 = nullptr;

TForm37::TForm37()
    : qv::Window("Form37", "Anteprima Blocco Notes - Metodo Astrale") {}
