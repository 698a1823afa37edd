// The engine's printed sheets as SVG pages for the browser's print: one A4 page each (the
// sheet is the printable area inside 10 mm margins), text laid out cell by cell as the
// engine measured it, so that the print is the desktop's and its text stays searchable.
import { charCells } from './cells.js';
import { fontStack } from './font-stack.js';

const SVG = 'http://www.w3.org/2000/svg';
const ASCENT = 0.88;
// The engine's print pen widths are printer dots, 1200 to the inch as on the desktop.
const PEN_SCALE = 96 / 1200;
// 190 × 277 mm at the engine's 96 pixels to the inch.
export const SHEET_WIDTH = 718;
export const SHEET_HEIGHT = 1047;

export function sheetSvg(sheet, doc = document) {
  const svg = doc.createElementNS(SVG, 'svg');
  svg.setAttribute('class', 'print-sheet');
  svg.setAttribute('viewBox', `0 0 ${sheet.width} ${sheet.height}`);
  let font = { family: fontStack('IPAGothic'), size: 19, bold: false, italic: false, underline: false };
  for (const op of sheet.ops) {
    if (op.op === 'font') {
      font = { family: fontStack(op.family), size: op.size, bold: op.bold, italic: op.italic, underline: op.underline };
    } else if (op.op === 'text') {
      svg.append(textOf(op, font, doc));
    } else if (op.op === 'line') {
      const l = doc.createElementNS(SVG, 'line');
      for (const [k, v] of [['x1', op.x1], ['y1', op.y1], ['x2', op.x2], ['y2', op.y2]]) l.setAttribute(k, v);
      l.setAttribute('stroke', op.color);
      l.setAttribute('stroke-width', Math.max(0.5, (op.width || 1) * PEN_SCALE));
      l.setAttribute('stroke-linecap', 'square');
      svg.append(l);
    } else if (op.op === 'rect') {
      const r = doc.createElementNS(SVG, 'rect');
      r.setAttribute('x', op.left);
      r.setAttribute('y', op.top);
      r.setAttribute('width', op.right - op.left);
      r.setAttribute('height', op.bottom - op.top);
      r.setAttribute('fill', op.color);
      svg.append(r);
    }
  }
  return svg;
}

function textOf(op, font, doc) {
  const t = doc.createElementNS(SVG, 'text');
  const xs = [];
  let x = op.x;
  const half = font.size / 2;
  for (const ch of op.text) {
    xs.push(x);
    x += charCells(ch) * half;
  }
  t.setAttribute('x', xs.join(' '));
  t.setAttribute('y', op.y + Math.round(font.size * ASCENT));
  t.setAttribute('font-family', font.family);
  t.setAttribute('font-size', font.size);
  if (font.bold) t.setAttribute('font-weight', 'bold');
  if (font.italic) t.setAttribute('font-style', 'italic');
  if (font.underline) t.setAttribute('text-decoration', 'underline');
  t.setAttribute('fill', op.color);
  t.textContent = op.text;
  return t;
}

// Replaces the print area's pages.
export function fillPrintArea(area, sheets) {
  area.replaceChildren(...sheets.map((s) => sheetSvg(s, area.ownerDocument)));
  return sheets.length;
}
