// The engine's questions: a modal box with the buttons the engine names, or an input query
// with its field. It waits until the message boxes before it are read.
const BUTTONS = {
  okCancel: [['ok', 'OK'], ['cancel', 'キャンセル']],
  yesNo: [['yes', 'はい'], ['no', 'いいえ']],
  yesNoCancel: [['yes', 'はい'], ['no', 'いいえ'], ['cancel', 'キャンセル']],
};

export class QuestionBox {
  #dialog;
  #box;

  // dialog: the <dialog> with #question-caption, #question-text, #question-field and
  // #question-buttons; box: the MessageBox whose open boxes come first.
  constructor(dialog, box) {
    this.#dialog = dialog;
    this.#box = box;
  }

  get open() { return this.#dialog.open; }

  // m: { kind: 'question', caption, text, buttons } or { kind: 'input', caption, text, value }.
  async ask(m) {
    await this.#box.closed();
    const d = this.#dialog;
    d.querySelector('#question-caption').textContent = m.caption;
    d.querySelector('#question-text').textContent = m.text;
    const field = d.querySelector('#question-field');
    field.hidden = m.kind !== 'input';
    field.value = m.kind === 'input' ? m.value : '';
    const row = d.querySelector('#question-buttons');
    row.replaceChildren();
    const buttons = m.kind === 'input' ? BUTTONS.okCancel : (BUTTONS[m.buttons] ?? BUTTONS.okCancel);
    for (const [value, caption] of buttons) {
      const b = document.createElement('button');
      b.value = value;
      b.textContent = caption;
      row.append(b);
    }
    d.returnValue = 'cancel';
    d.showModal();
    (m.kind === 'input' ? field : row.firstElementChild).focus();
    await new Promise((resolve) => d.addEventListener('close', resolve, { once: true }));
    const answer = d.returnValue || 'cancel';
    if (m.kind !== 'input') return answer;
    return answer === 'ok' ? `ok:${field.value}` : 'cancel';
  }
}
