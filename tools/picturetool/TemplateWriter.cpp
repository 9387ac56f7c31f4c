/*
 * Gathers the canvas size, regions and outline from the masks and the ink from the picture into
 * one description for PictureTemplateWriter, which does the writing. Units is the fixed view box
 * size, separate from the canvas size.
 */
#include "tools/picturetool/TemplateWriter.h"

#include "tools/picturetool/SvgPicture.h"

namespace hueleaf::tools {

void TemplateWriter::Write(const SvgPicture& picture, const PictureMasks& masks, const std::filesystem::path& outputDir,
                           const std::string& name, const std::string& source) {
    PictureTemplateWriter::Write({.Source = source,
                                  .Canvas = masks.CanvasSize,
                                  .Units = SvgPicture::kViewBoxSize,
                                  .Ink = picture.Ink(),
                                  .Regions = masks.Regions,
                                  .Outline = masks.Outline},
                                 outputDir, name);
}

}  // namespace hueleaf::tools
