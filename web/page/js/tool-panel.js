// A tool window of the page: a floating panel over the calculation screen with its caption,
// moved by its caption bar, its controls built from the desktop form's captions and hints.
// The panel only shows and forwards; what a control does is the engine's.

// "ｷｰ転用 &K": the letter after "&" underlined, as the desktop's button shows it.
export function captionNodes(caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) return [caption];
  const u = document.createElement('u');
  u.textContent = caption[at + 1];
  return [caption.slice(0, at), u, caption.slice(at + 2)];
}

export const plainCaption = (caption) => caption.replace('&', '');

export function button(caption, hint, onClick, { label } = {}) {
  const b = document.createElement('button');
  b.type = 'button';
  b.append(...captionNodes(caption));
  if (hint) b.title = hint;
  b.setAttribute('aria-label', label ?? plainCaption(caption));
  b.addEventListener('click', onClick);
  return b;
}

export function textField(label, { maxLength } = {}) {
  const f = document.createElement('input');
  f.type = 'text';
  f.autocomplete = 'off';
  f.spellcheck = false;
  f.setAttribute('autocapitalize', 'off');
  f.setAttribute('autocorrect', 'off');
  f.setAttribute('aria-label', label);
  if (maxLength) f.maxLength = maxLength;
  return f;
}

export function row(...children) {
  const r = document.createElement('div');
  r.className = 'tool-row';
  r.append(...children);
  return r;
}

export function label(text, className = '') {
  const s = document.createElement('span');
  s.className = `tool-label ${className}`.trim();
  s.textContent = text;
  return s;
}

export class ToolPanel {
  #element;
  #caption;

  // id: the element's id; kind: its colour class; onClose: the caption bar's × button.
  constructor(id, kind, onClose) {
    const p = document.createElement('section');
    p.id = id;
    p.className = `tool-panel ${kind}`;
    p.hidden = true;
    p.setAttribute('role', 'dialog');
    const head = document.createElement('header');
    head.className = 'tool-head';
    this.#caption = document.createElement('h2');
    this.#caption.id = `${id}-caption`;
    p.setAttribute('aria-labelledby', this.#caption.id);
    const close = button('×', '閉じる', onClose, { label: '閉じる' });
    close.className = 'tool-close';
    head.append(this.#caption, close);
    p.append(head);
    this.#element = p;
    this.#dragBy(head);
  }

  get element() { return this.#element; }
  get open() { return !this.#element.hidden; }

  set caption(text) { this.#caption.textContent = text; }

  show(visible) {
    if (this.#element.hidden === !visible) return;
    this.#element.hidden = !visible;
    if (visible) this.raise();
  }

  raise() {
    const panels = [...document.querySelectorAll('.tool-panel')];
    const top = Math.max(0, ...panels.map((e) => Number(e.style.zIndex) || 0));
    if (Number(this.#element.style.zIndex) !== top || top === 0) this.#element.style.zIndex = String(top + 1);
  }

  contains(node) { return this.#element.contains(node); }

  #dragBy(head) {
    let from = null;
    head.addEventListener('pointerdown', (e) => {
      if (e.target.closest('button')) return;
      const r = this.#element.getBoundingClientRect();
      from = { x: e.clientX - r.left, y: e.clientY - r.top };
      head.setPointerCapture(e.pointerId);
      this.raise();
    });
    head.addEventListener('pointermove', (e) => {
      if (!from) return;
      const s = this.#element.style;
      const maxX = innerWidth - this.#element.offsetWidth;
      const maxY = innerHeight - this.#element.offsetHeight;
      s.left = `${Math.max(0, Math.min(maxX, e.clientX - from.x))}px`;
      s.top = `${Math.max(0, Math.min(maxY, e.clientY - from.y))}px`;
      s.right = s.bottom = 'auto';
    });
    const end = () => { from = null; };
    head.addEventListener('pointerup', end);
    head.addEventListener('pointercancel', end);
    this.#element.addEventListener('pointerdown', () => this.raise());
  }
}
