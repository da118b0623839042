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
                sub = getattr(sub, "ExtSubTable", sub)
                if getattr(sub, "Format", None) == 1:
                    for first, pair_set in zip(sub.Coverage.glyphs, sub.PairSet):
                        for rec in pair_set.PairValueRecord:
                            value = getattr(rec.Value1, "XAdvance", 0) if rec.Value1 else 0
                            if value:
                                pairs.setdefault((first, rec.SecondGlyph), value)
                elif getattr(sub, "Format", None) == 2:
                    # Class pairs; the second glyph's class 0 (every glyph the
                    # table leaves out) carries no kerning in the game's fonts.
                    firsts = sub.ClassDef1.classDefs if sub.ClassDef1 else {}
                    seconds = sub.ClassDef2.classDefs
                    for first in sub.Coverage.glyphs:
                        row = sub.Class1Record[firsts.get(first, 0)].Class2Record
                        for second, c2 in seconds.items():
                            value = getattr(row[c2].Value1, "XAdvance", 0) if row[c2].Value1 else 0
                            if value:
                                pairs.setdefault((first, second), value)
                else:
                    raise ValueError("only pair kerning (by glyph or by class) is read")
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
