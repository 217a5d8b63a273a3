#pragma once
// The web addresses the program opens and prints.
namespace qv::web {

inline constexpr const char* kProductSite = "https://www.quadrivento.it";
inline constexpr const char* kProductAddress = "www.quadrivento.it";  // in reports
inline constexpr const char* kMakerSite = "https://www.officinaquadrivento.it";
inline constexpr const char* kMakerName = "Officina Quadrivento";
inline constexpr const char* kMakerEmail = "info@officinaquadrivento.it";
inline constexpr const char* kPastePage = "https://www.officinaquadrivento.it/quadrivento/incolla.html";
inline constexpr const char* kResultsPage = "https://www.estrazionidellotto.it/risultati/ultima-estrazione-lotto.asp";
inline constexpr const char* kDownloadPage = "https://www.quadrivento.it/download.html";

// Opens the product's web page in the browser (the windows' "www.quadrivento.it" links).
void lanciabrowser();

}  // namespace qv::web
