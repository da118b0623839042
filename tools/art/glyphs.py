"""Set a word of a TrueType font as one SVG path, so logo art needs no
installed font when the build renders it. Needs Debian's python3-fonttools
(run the generators with /usr/bin/python3)."""
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


def _pair_kerning(font):
    """Pair adjustments (GPOS 'kern', pair-by-glyph subtables) as {(left, right): units}."""
    pairs = {}
    if "GPOS" not in font:
        return pairs
    table = font["GPOS"].table
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag != "kern":
            continue
        for index in record.Feature.LookupListIndex:
            for sub in table.LookupList.Lookup[index].SubTable:
                if getattr(sub, "Format", None) != 1:
                    raise ValueError("only pair-by-glyph kerning is read; extend _pair_kerning for class pairs")
                for first, pair_set in zip(sub.Coverage.glyphs, sub.PairSet):
                    for rec in pair_set.PairValueRecord:
                        value = getattr(rec.Value1, "XAdvance", 0) if rec.Value1 else 0
                        if value:
                            pairs[(first, rec.SecondGlyph)] = value
    return pairs


def word_path(font_file, text, size, x=0.0, baseline=0.0, tracking=0.0):
    """(path data, advance width) of text set at size px from (x, baseline)."""
    font = TTFont(font_file)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    kerning = _pair_kerning(font)
    scale = size / font["head"].unitsPerEm
    pen = SVGPathPen(glyphs)
    pen_x = 0.0
    previous = None
    for ch in text:
        name = cmap[ord(ch)]
        if previous is not None:
            pen_x += kerning.get((previous, name), 0) + tracking / scale
        # Font units grow upwards; SVG's y grows down.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x + pen_x * scale, baseline)))
        pen_x += font["hmtx"][name][0]
        previous = name
    return pen.getCommands(), pen_x * scale
