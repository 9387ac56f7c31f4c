# import_screenshots.script names its page as seen from docs/screenshots, where the docs' shots are
# taken; the test run uses a copy that names it from here.
file(READ "${SCRIPT}" script_text)
string(REPLACE "../../tests/fixtures/" "${CMAKE_CURRENT_LIST_DIR}/../fixtures/" script_text "${script_text}")
file(WRITE "${WORK}/import_screenshots.script" "${script_text}")
set(SCRIPT "${WORK}/import_screenshots.script")
