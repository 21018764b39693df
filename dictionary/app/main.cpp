// Kamus Al Tesra: the Indonesian-Arabic dictionary program.
#include <QApplication>

#include <filesystem>

#include <platform/folders.h>

#include "tesra_dlg.h"

namespace {

// The data files: the working folder's when it holds them, else the program's
// data folder (<prefix>/share/vamber/tesra once installed, the program's own
// folder in the build tree). Without any, the working folder, whose missing
// files the dialog names.
std::filesystem::path DataFolder() {
  std::error_code error;
  const std::filesystem::path working = std::filesystem::current_path(error);
  const std::filesystem::path program = plat::ProgramFolder();
  for (const std::filesystem::path& folder : {working, program / "tesra", program}) {
    if (std::filesystem::is_regular_file(folder / "IndAra.vlm", error)) return folder;
  }
  return working;
}

// The application: runs the main dialog modally and ends with it.
class CTesraApp : public QApplication {
 public:
  CTesraApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tesra"));
  }
  int InitInstance() {
    tesra::CTesraDlg dialog(DataFolder());
    // Esc and the close box end the dialog and with it the program.
    dialog.exec();
    return 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  CTesraApp app(argc, argv);
  return app.InitInstance();
}
