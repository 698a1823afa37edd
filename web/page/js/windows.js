// The windows the engine asks for by a command's name: the settings dialog, the input panel,
// the notebook and the tool windows; what the page does not have says so.
export const NOT_ON_PAGE = 'この画面はウェブ版にはまだありません。';

export class PageWindows {
  notebook = null;
  tools = null;
  #settings;
  #keypad;
  #status;

  constructor({ settings, keypad, status }) {
    this.#settings = settings;
    this.#keypad = keypad;
    this.#status = status;
  }

  open(name) {
    if (this.tools?.open(name)) return;
    switch (name) {
      case 'SettingsDialog':
      case 'ProcessSettingsDialog':
      case 'FontDialog':
        this.#settings.show();
        break;
      case 'InputPanelSwitch':
        this.#keypad.visible = !this.#keypad.visible;
        break;
      case 'HideInputPanel':
        this.#keypad.visible = false;
        break;
      case 'Notebook':
        this.notebook?.show();
        break;
      default:
        this.#status.show(NOT_ON_PAGE);
    }
  }
}
