// The exported recognition functions.
#include "foundation/export_guard.h"
#include "pg_pane2.h"
#include "recognition/drivers.h"

int32_t WINAPI MainRecognitionProcess(TRecognitionParams params, HGLOBAL image, const char* dataPath,
                                      TOCRContainer* result, TProgressCallback callback, void* user) {
    // Refused arguments give 0, the same as a false from RecognisePage, so the caller cannot tell
    // the two apart. The image handle is passed on unchecked.
    if (!result || !dataPath || *dataPath == '\0') return 0;
    return Guarded(false, [&] { return RecognisePage(params, image, dataPath, *result, callback, user); });
}

int32_t WINAPI PageAnalisis(HGLOBAL image, const char* dataPath, TPageContainer* layout,
                            TCascadeProgres* progress) {
    // Only null pointers are refused. The image and the text of dataPath go on to FindTextBoxes as
    // they are.
    if (!dataPath || !layout || !progress) return 0;
    return Guarded(false, [&] { return FindTextBoxes(image, dataPath, *layout, *progress); });
}

int32_t WINAPI OCRProcess(TRecognitionParams params, HGLOBAL image, const char* dataPath,
                          TOCRContainer* result, TPageContainer* layout, TCascadeProgres* progress) {
    // The pointers are checked before the call because the lambda dereferences them.
    if (!dataPath || !result || !layout || !progress) return 0;
    return Guarded(false,
                   [&] { return RecogniseLayout(params, image, dataPath, *result, *layout, *progress); });
}

void WINAPI RestOcrProcess(TRecognitionParams params, TOCRContainer* result, TPageContainer* layout,
                           HGLOBAL image) {
    // There is no return value, so a call with a null container does nothing and does not report
    // it.
    if (result && layout) Guarded([&] { KeepLeftovers(params, *result, *layout, image); });
}
