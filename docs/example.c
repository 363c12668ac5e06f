/* example PAGE.tif: reads a scanned page into page.txt, in code page 1250. */
#include <pg_pane2.h>

int main(int argc, char** argv) {
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    TExportParams output = {.lineBreaks = 1, .target = PG_EXPORT_TEXT_FILE, .name = "page.txt"};
    if (argc != 2 || !PG_Init(0)) return 2;

    /* A page lives in a window. This one is never shown; as a child of yours it is the viewer. */
    HWND pane = CreateWindowA(PG_PANE_CLASS, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    PG_SetDataPath(pane, "data\\ocr");
    PG_LoadDIB(pane, argv[1]);

    options.straighten = 1;
    int done = PG_RecogniteAll(pane, NULL, &options, NULL) && ExportPG(pane, NULL, &output);
    DestroyWindow(pane);
    return done ? 0 : 1;
}
