#include "app/ImportCommands.h"

#include "app/ScriptDriver.h"
#include "game/lobby/PictureImportFlow.h"

namespace hueleaf {

void ImportCommands::AddTo(ScriptDriver& driver) {
    driver.AddCommand("import", [&driver](const ScriptDriver::Line& line) {
        if (line.rest.empty()) return std::string("expects a file");
        bool imported = false;
        const std::string message = PictureImportFlow::Import(line.rest, imported);
        driver.Frame();
        return imported ? std::string() : message;
    });
}

}  // namespace hueleaf
